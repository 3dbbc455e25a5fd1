/*
 * Checks on a real board that progress through a level's requirements brings adverts in mid-level,
 * one for each threshold and spaced by a minimum interval.
 */
#include "store/ads/inter_ads_in_game_controller.h"

#include "birds/level.h"
#include "foundation/profile/use_profile.h"
#include "services/segments/segment_controller.h"
#include "support/board_test.h"

namespace pelmora {
namespace {

using InterAdsInGameTest = BoardTest;

TEST_F(InterAdsInGameTest, EachThresholdBringsOneAdvertWithRoomBetween) {
  Open(Flat("AAA"));
  auto& rules = CurrentSegment().adsData.config->interstitials;
  rules.isShowMiddle = true;
  rules._minimumLevelShowMiddle = kLevel;
  rules.minimumIntervalShowMiddle = 10;
  // Two equal thresholds, both met at once by 2 found of 4 required, so that only the interval
  // keeps the two adverts apart.
  rules.percentConditionShowInterMiddle = {0.5f, 0.5f};
  auto& middle = Controller().GetNode().Add<InterAdsInGameController>();
  middle.Init();
  EXPECT_FALSE(middle.IsPassConditionShow());

  Level& level = *Level::Instance();
  level.levelConfig.requirements = {{.idBird = 0, .numRequire = 4, .numFound = 2}};
  // Points into the vector above, which must not be resized after this.
  level.requirements[0] = &level.levelConfig.requirements[0];
  // The checks come 7 seconds apart with an interval of 10: the second, at 7, is too early, the
  // third, at 14, brings the other advert, and then no threshold is left.
  for (const int shown : {1, 1, 2, 2, 2}) {
    middle.CheckShowInterMiddle();
    Pass(7);
    EXPECT_EQ(UseProfile::ThisRun().NumberOfAdsInPlay, shown);
  }
}

}  // namespace
}  // namespace pelmora
