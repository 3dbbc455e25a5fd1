#pragma once

#include <memory>

#include "engine/data/record.h"
#include "engine/system/run_records.h"
#include "sdk/ads/base_ads_config.h"
#include "sdk/base_lib/base_lib_config.h"
#include "sdk/integrations/integration_configs.h"

namespace pelmora::sdk {

// The SDK's root settings, shipped as "data/sdk/VexloSDKConfig.json": six switches and the four settings objects.
class VexloSDKConfig {
 public:
  static constexpr const char* kResource = "data/sdk/VexloSDKConfig.json";

  // Start-up operation: loads the settings and makes each object live. Throws `NotFoundError` when the file or one
  // of the four is missing; those after it then stay unloaded.
  static void Initialize();
  // The settings as shipped. Throws "VexloSDKConfig.asset not found" when they cannot be read.
  static std::unique_ptr<VexloSDKConfig> GetConfig();
  void InitializeImpl();

  // Kept for the build; nothing at run time reads them.
  bool isShowLog = false;
  bool isShowLogError = false;
  bool isTester = false;
  bool isTestServer = false;
  bool isAnalyticsOnly = false;
  bool isNoSync = false;

  std::unique_ptr<BaseLibConfig> baseLibConfig;
  std::unique_ptr<BaseAdsConfig> baseAdsConfig;
  std::unique_ptr<AdMobConfig> adMobConfig;
  std::unique_ptr<MaxConfig> maxConfig;

  // This run's live settings objects, which belong to the settings loaded last.
  struct Run {
    BaseAdsConfig* ads = nullptr;
    MaxConfig* max = nullptr;
    AdMobConfig* adMob = nullptr;
    std::unique_ptr<VexloSDKConfig> loaded;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

}  // namespace pelmora::sdk
