#pragma once

#include <functional>
#include <string>

#include "engine/data/record.h"
#include "sdk/base_lib/base_config.h"

namespace pelmora::sdk {

// The notice shown for a moment before an interstitial; it runs `onShowAds` when the advert may come.
class AdBreakTemplate {
 public:
  virtual ~AdBreakTemplate() = default;
  virtual void ShowAdBreak(std::function<void()> onShowAds) = 0;
};

// The settings of the SDK's advert layer.
class BaseAdsConfig final : public BaseConfig<BaseAdsConfig> {
 public:
  std::string ConfigName() const override { return "AdsConfig"; }
  BaseAdsConfig* InitializeImpl() override;
  // Kept for remote tuning of the eCPM fields, which nothing reads yet.
  void InitializeRemoteConfig() {}

  // Null until the settings have been loaded.
  static BaseAdsConfig* Instance();

  // None in this game: an interstitial asked for with a notice then comes at once.
  AdBreakTemplate* adBreakTemplate = nullptr;
  bool ecpmEnable = false;
  int ecpmExpiredTime = 24;
  std::string ecpmFetchUrl;

  PELMORA_RECORD(ecpmEnable, ecpmExpiredTime, ecpmFetchUrl)
};

}  // namespace pelmora::sdk
