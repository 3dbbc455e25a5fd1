/*
 * Passes requests for adverts on to callbacks held by the current run. The interstitial, video and
 * banner calls all fetch those callbacks through Adverts, which throws when there are none.
 * AfterInterstitial and WatchVideo build on them, one by skipping the advert when it is not
 * wanted, the other by adding a notice when no video loads.
 */
#include "shell/popups/level/level_adverts.h"

#include <stdexcept>

#include "services/segments/segment_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

const GameController::Run::Above& Adverts() {
  const GameController::Run::Above& above = GameController::ThisRun().above;
  // Stands for all three callbacks, so whoever sets this one must set the others too.
  if (!above.showInterstitial) throw std::logic_error("There is no root to show adverts.");
  return above;
}

}  // namespace

void ShowInterstitial(std::string_view placement, Action onClosed) {
  Adverts().showInterstitial(placement, std::move(onClosed));
}

void ShowVideoReward(Action onReward, Action onNotLoaded, std::string_view placement) {
  Adverts().showVideoReward(std::move(onReward), std::move(onNotLoaded), placement);
}

void ShowCollapsibleBanner(bool isShown) { Adverts().showBanner(isShown); }

const AdsSegmentData::InterstitialsAds& InterstitialRules() { return CurrentSegment().adsData.config->interstitials; }

void AfterInterstitial(bool isWanted, std::string_view placement, Action next) {
  // Leaves before Adverts is reached, so this path needs no root.
  if (!isWanted) return next();
  ShowInterstitial(placement, std::move(next));
}

void WatchVideo(std::string_view placement, Component& button, Action onReward, Action onNotLoaded) {
  const auto apologise = [onNotLoaded, source = Ref<Node>(button.GetNode())] {
    onNotLoaded();
    ShowNoVideoNotice(*source);
  };
  ShowVideoReward(std::move(onReward), {button, apologise}, placement);
}

}  // namespace pelmora
