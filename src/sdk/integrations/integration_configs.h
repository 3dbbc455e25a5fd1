#pragma once

#include <string>

#include "engine/data/record.h"
#include "sdk/base_lib/base_config.h"

namespace pelmora::sdk {

// The mediation network's key and units. Keys and units are installation settings under "sdk.max", empty unless given.
class MaxConfig final : public BaseConfig<MaxConfig> {
 public:
  std::string ConfigName() const override { return "MaxConfig"; }
  MaxConfig* InitializeImpl() override;

  static MaxConfig* Instance();

  // The key is a secret: never log it.
  const std::string& SDKKey() const { return sdkKeyAndroid; }
  const std::string& BannerAdUnitId() const { return bannerAdUnitIdAndroid; }
  const std::string& InterstitialAdUnitId() const { return interstitialAdUnitIdAndroid; }
  const std::string& RewardedAdUnitId() const { return rewardedAdUnitIdAndroid; }

  std::string sdkKeyAndroid;
  std::string sdkKeyIOS;
  std::string bannerAdUnitIdAndroid;
  std::string bannerAdUnitIdIOS;
  std::string interstitialAdUnitIdAndroid;
  std::string interstitialAdUnitIdIOS;
  std::string rewardedAdUnitIdAndroid;
  std::string rewardedAdUnitIdIOS;
  bool enableInitDebugMode = false;

  PELMORA_RECORD(enableInitDebugMode)
};

// The advert network's application and app-open unit, as settings under "sdk.admob".
class AdMobConfig final : public BaseConfig<AdMobConfig> {
 public:
  std::string ConfigName() const override { return "AdMobConfig"; }
  AdMobConfig* InitializeImpl() override;

  static AdMobConfig* Instance();

  const std::string& AppId() const { return appId_Android; }
  // NOLINTNEXTLINE(readability-identifier-naming): the SDK's own name.
  const std::string& Auto_OpenAppId() const { return auto_OpenAppIdAndroid; }

  std::string appId_Android;
  std::string appId_IOS;
  std::string auto_OpenAppIdAndroid;
  std::string auto_OpenAppIdIOS;
};

// A unit with the lowest price it is asked for at. Kept for bidding by price, which nothing does yet.
struct AdmobUnitIdPair {
  AdmobUnitIdPair() = default;
  AdmobUnitIdPair(float bidPrice, std::string unitId) : bidPrice(bidPrice), unitId(std::move(unitId)) {}

  float bidPrice = 0;
  std::string unitId;
};

}  // namespace pelmora::sdk
