/*
 * Loads the SDK's settings from the shipped JSON, adds the values held in the application settings
 * and makes the settings objects reachable through their Instance calls. Initialize clears the old
 * pointers, replaces the owned root, then has each part's InitializeImpl fill itself in and store
 * `this` in the run's record. Those pointers own nothing, so they hold only as long as the root in
 * `loaded` does.
 */
#include "sdk/vexlo_sdk_config.h"

#include "engine/storage/assets.h"
#include "engine/system/settings.h"

namespace pelmora::sdk {
namespace {

// Hands on a bare pointer, null when the field was never read; the root keeps ownership.
template <class T>
void InitializeField(std::unique_ptr<T>& field) {
  BaseConfig<T>::Initialize(field.get());
}

// A settings object that is absent or null stays empty.
template <class T>
void ReadField(const Json& json, std::string_view name, std::unique_ptr<T>& field) {
  if (!json[name].IsObject()) return;
  field = std::make_unique<T>();
  // A type without VisitFields is still created, but keeps its default values here.
  if constexpr (requires { field->VisitFields(record_detail::FieldReader{json}); }) FromJson(json[name], *field);
}

// Has to run before the old root is destroyed, or the pointers would outlive their objects.
void ForgetLiveObjects() {
  BaseLibConfig::SetInstance(nullptr);
  VexloSDKConfig::Run& run = VexloSDKConfig::ThisRun();
  run.ads = nullptr;
  run.max = nullptr;
  run.adMob = nullptr;
}

}  // namespace

BaseAdsConfig* BaseAdsConfig::InitializeImpl() { return VexloSDKConfig::ThisRun().ads = this; }
BaseAdsConfig* BaseAdsConfig::Instance() { return VexloSDKConfig::ThisRun().ads; }

MaxConfig* MaxConfig::InitializeImpl() {
  // These assignments replace anything the JSON gave the same fields, because Initialize reads the
  // file first.
  sdkKeyAndroid = Settings::Text("sdk.max.sdkKeyAndroid");
  sdkKeyIOS = Settings::Text("sdk.max.sdkKeyIOS");
  bannerAdUnitIdAndroid = Settings::Text("sdk.max.bannerAdUnitIdAndroid");
  bannerAdUnitIdIOS = Settings::Text("sdk.max.bannerAdUnitIdIOS");
  interstitialAdUnitIdAndroid = Settings::Text("sdk.max.interstitialAdUnitIdAndroid");
  interstitialAdUnitIdIOS = Settings::Text("sdk.max.interstitialAdUnitIdIOS");
  rewardedAdUnitIdAndroid = Settings::Text("sdk.max.rewardedAdUnitIdAndroid");
  rewardedAdUnitIdIOS = Settings::Text("sdk.max.rewardedAdUnitIdIOS");
  return VexloSDKConfig::ThisRun().max = this;
}
MaxConfig* MaxConfig::Instance() { return VexloSDKConfig::ThisRun().max; }

AdMobConfig* AdMobConfig::InitializeImpl() {
  appId_Android = Settings::Text("sdk.admob.appId_Android");
  appId_IOS = Settings::Text("sdk.admob.appId_IOS");
  auto_OpenAppIdAndroid = Settings::Text("sdk.admob.auto_OpenAppIdAndroid");
  auto_OpenAppIdIOS = Settings::Text("sdk.admob.auto_OpenAppIdIOS");
  return VexloSDKConfig::ThisRun().adMob = this;
}
AdMobConfig* AdMobConfig::Instance() { return VexloSDKConfig::ThisRun().adMob; }

std::unique_ptr<VexloSDKConfig> VexloSDKConfig::GetConfig() {
  const Json json = Assets::ReadJson(kResource);
  if (!json.IsObject()) throw NotFoundError("VexloSDKConfig.asset not found");
  auto config = std::make_unique<VexloSDKConfig>();
  for (auto [name, flag] : {std::pair{"isShowLog", &config->isShowLog},
                            {"isShowLogError", &config->isShowLogError},
                            {"isTester", &config->isTester},
                            {"isTestServer", &config->isTestServer},
                            {"isAnalyticsOnly", &config->isAnalyticsOnly},
                            {"isNoSync", &config->isNoSync}}) {
    *flag = json[name].AsBool();
  }
  ReadField(json, "baseLibConfig", config->baseLibConfig);
  ReadField(json, "baseAdsConfig", config->baseAdsConfig);
  ReadField(json, "adMobConfig", config->adMobConfig);
  ReadField(json, "maxConfig", config->maxConfig);
  return config;
}

void VexloSDKConfig::Initialize() {
  ForgetLiveObjects();
  std::unique_ptr<VexloSDKConfig>& loaded = ThisRun().loaded;
  // If GetConfig throws, the old root stays owned here but the cleared pointers stay null. The new
  // root is stored before it is initialised, so parts already made live keep an owner if a later
  // one throws.
  loaded = GetConfig();
  loaded->InitializeImpl();
}

void VexloSDKConfig::InitializeImpl() {
  InitializeField(baseLibConfig);
  InitializeField(baseAdsConfig);
  InitializeField(adMobConfig);
  InitializeField(maxConfig);
}

}  // namespace pelmora::sdk
