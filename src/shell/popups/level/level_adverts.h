#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "services/segments/ads_segment_data.h"

namespace pelmora {

// The shell's way to the adverts, which the store shows. Each throws when there is no root to show them.
// An interstitial, after which `onClosed` runs exactly once, when it has gone or at once when there is none.
void ShowInterstitial(std::string_view placement, Action onClosed);
// Ends with `onNotLoaded`, or with at most one `onReward`.
void ShowVideoReward(Action onReward, Action onNotLoaded, std::string_view placement);
void ShowCollapsibleBanner(bool isShown);

// The rules for interstitials as they stand now.
const AdsSegmentData::InterstitialsAds& InterstitialRules();

// Runs `next` exactly once: after an in-level interstitial if one is wanted and due, or else at once.
void AfterInterstitial(bool isWanted, std::string_view placement, Action next);

// Asks for a rewarded video. With none to show, a notice floats up from the button and `onNotLoaded` runs.
void WatchVideo(std::string_view placement, Component& button, Action onReward, Action onNotLoaded = {});

}  // namespace pelmora
