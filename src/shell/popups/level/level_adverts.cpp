#include "shell/popups/level/level_adverts.h"

#include "services/segments/segment_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "store/ads/admob_ads.h"

namespace pelmora {

const AdsSegmentData::InterstitialsAds& InterstitialRules() { return CurrentSegment().adsData.config->interstitials; }

void AfterInterstitial(bool isWanted, std::string_view placement, Action next) {
  if (!isWanted) return next();
  AdmobAds::Get().ShowInterstitial(false, placement, std::move(next));
}

void WatchVideo(std::string_view placement, Component& button, Action onReward, Action onNotLoaded) {
  const auto apologise = [onNotLoaded, source = Ref<Node>(button.GetNode())] {
    onNotLoaded();
    ShowNoVideoNotice(*source);
  };
  AdmobAds::Get().ShowVideoReward(std::move(onReward), {button, apologise}, {}, placement);
}

}  // namespace pelmora
