#include "classic/scenes/menu_manager.h"

#include <cmath>
#include <set>

#include "drive/stage.h"
#include "engine/graphics/camera.h"
#include "support/game_test.h"

namespace pelmora::classic {
namespace {

class MenuManagerTest : public GameTest {
 protected:
  MenuManagerTest() : GameTest([](drive::PlayerOptions& options) { options.app.frontEnd = "menu"; }) {}
};

// The logo bobs at its pace in whole window pixels, so that the menu is drawn anew only as it reaches the next one,
// not at every frame.
TEST_F(MenuManagerTest, TheLogoBobsInWholePixels) {
  Play("start\nuntil scene Menu\nwait 2");
  const std::vector<Node*> logos = drive::FindNodes("MenuManager/screen/logo");
  ASSERT_EQ(logos.size(), 1);
  const auto top = [&logos] { return Camera::WorldToWindow(logos.front()->WorldPosition()).y; };
  const float start = top();
  std::set<long> places;
  for (int frame = 0; frame < 60; ++frame) {
    Play("frames 1");
    const float moved = top() - start;
    EXPECT_NEAR(moved, std::round(moved), 0.01f) << "frame " << frame;
    places.insert(std::lround(moved));
  }
  // Over a second it swings its whole way, a pixel at a time.
  EXPECT_GE(places.size(), 10);
}

}  // namespace
}  // namespace pelmora::classic
