/*
 * Moves a star meter's clock by hand to check how its score drains, refills and stops. Advance
 * takes seconds and acts only in play; the score starts at 100, and the stars follow from it.
 */
#include "classic/widgets/star_group.h"

#include "board/configs.h"
#include "engine/graphics/image.h"
#include "support/engine_test.h"

namespace pelmora::classic {
namespace {

class StarGroupTest : public EngineTest {
 protected:
  StarGroupTest() {
    std::vector<Ref<Image>> stars;
    for (int i = 0; i < 3; ++i) stars.emplace_back(root.AddChild("star").Add<Image>());
    meter = root.Add<StarGroup>(StarGroup::Links{stars, root.AddChild("bar").Add<Image>()});
    Configs::ThisRun().gameState = Configs::GAME_STATE::PLAYING;
    meter->InitStarGroup({});
  }
  // The game state is shared by the run, so it is put back for whatever comes next.
  ~StarGroupTest() override { Configs::ThisRun().gameState = Configs::GAME_STATE::START; }

  Node& root = Node::MakeRoot("meter");
  Ref<StarGroup> meter;
};

// The score drains only after five idle seconds; 74.5 still rounds up to the third star's threshold.
TEST_F(StarGroupTest, AStarGoesOnlyWhenTheScoreFallsBelowItsThreshold) {
  meter->Advance(5);
  EXPECT_FLOAT_EQ(meter->Score(), 100);
  // The idle wait is already used up, so all 25.5 seconds drain at one point each: 100 becomes
  // 74.5.
  meter->Advance(25.5f);
  EXPECT_FLOAT_EQ(meter->Score(), 74.5f);
  EXPECT_EQ(meter->GetCurrStar(), 3);
  meter->Advance(0.5f);
  EXPECT_EQ(meter->GetCurrStar(), 2);
  // Adds 0.99 to the 74 that is left.
  meter->AddScore();
  EXPECT_FLOAT_EQ(meter->Score(), 74.99f);
}

TEST_F(StarGroupTest, TheMeterStandsStillOutOfPlayAndStopsForGoodAtNothing) {
  Configs::ThisRun().gameState = Configs::GAME_STATE::PAUSE;
  meter->Advance(60);
  EXPECT_FLOAT_EQ(meter->Score(), 100);
  Configs::ThisRun().gameState = Configs::GAME_STATE::PLAYING;
  // A full meter does not go over 100.
  meter->AddScore();
  EXPECT_FLOAT_EQ(meter->Score(), 100);
  meter->Advance(6);
  // Far longer than the score can last: it stops at 0 instead of going negative, and AddScore can
  // no longer raise it.
  meter->Advance(200);
  EXPECT_FLOAT_EQ(meter->Score(), 0);
  meter->AddScore();
  EXPECT_FLOAT_EQ(meter->Score(), 0);
}

}  // namespace
}  // namespace pelmora::classic
