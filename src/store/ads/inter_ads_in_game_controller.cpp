/*
 * Shows interstitials inside a level as the player's progress passes configured thresholds. Init
 * copies the current segment's settings and goes back to the first threshold, so it must run
 * before the checks. Each show uses up one threshold and moves the shared time limit.
 */
#include "store/ads/inter_ads_in_game_controller.h"

#include "birds/level.h"
#include "board/game_play_controller.h"
#include "foundation/profile/use_profile.h"
#include "services/segments/segment_controller.h"
#include "store/ads/admob_ads.h"

namespace pelmora {

void InterAdsInGameController::Init() {
  interstitialsAdsConfig = CurrentSegment().adsData.config->interstitials;
  currentIndexCondition = 0;
}

void InterAdsInGameController::CheckShowInterMiddle() {
  if (!IsPassConditionShow()) return;
  ThisRun().lastTimeShow = FrameTime::Elapsed() + interstitialsAdsConfig.minimumIntervalShowMiddle;
  ++currentIndexCondition;
  AdmobAds::Get().ShowInterstitial(true, "Show_In_Level", {});
}

bool InterAdsInGameController::IsPassConditionShow() const {
  const std::vector<float>& thresholds = interstitialsAdsConfig.percentConditionShowInterMiddle;
  // The index is compared with the size before the last test reads that threshold, so a used-up or
  // empty list ends the check without a read past its end.
  return GamePlayController::Instance()->IsPlaying() && interstitialsAdsConfig.isShowMiddle &&
         UseProfile::CurrentLevel() >= interstitialsAdsConfig._minimumLevelShowMiddle &&
         FrameTime::Elapsed() >= ThisRun().lastTimeShow && currentIndexCondition < thresholds.size() &&
         IsPassConditionLevelHandle(thresholds[currentIndexCondition]);
}

bool InterAdsInGameController::IsPassConditionLevelHandle(float threshold) {
  // Reaching the threshold exactly is enough.
  return threshold <= Level::Instance()->GetPercentRequirementFound();
}

}  // namespace pelmora
