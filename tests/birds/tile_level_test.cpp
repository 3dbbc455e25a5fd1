#include "birds/level.h"
#include "birds/slot_controller.h"
#include "support/board_test.h"

namespace pelmora {
namespace {

using TileLevelTest = BoardTest;

// The bird line's keys stay live in every level, and in a tile level they find nothing to do.
TEST_F(TileLevelTest, TheHouseKeysChangeNothingInATileLevel) {
  Open(Flat("AABBCC"));
  Tap({0, 2});
  Play("wait 1\n key h\n key space\n wait 1");
  EXPECT_EQ(Bar(), "AB");
  EXPECT_EQ(Controller().State(), StateGame::Playing);
  EXPECT_FALSE(Level::Instance()->HasGarden());
  EXPECT_TRUE(Level::Instance()->slotController->slots.empty());
}

}  // namespace
}  // namespace pelmora
