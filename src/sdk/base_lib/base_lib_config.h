#pragma once

#include <string>

#include "engine/data/record.h"
#include "sdk/base_lib/base_config.h"

namespace pelmora::sdk {

// The base library's settings.
class BaseLibConfig final : public BaseConfig<BaseLibConfig> {
 public:
  std::string ConfigName() const override { return "BaseLibConfig"; }
  BaseLibConfig* InitializeImpl() override;

  // Null until the settings have been loaded.
  static BaseLibConfig* Instance();
  static void SetInstance(BaseLibConfig* config);

  std::string vexloSDK_Version = "0.0.1";
  std::string vexloSDK_AppId = "VexloSDKAppId";
  bool vexloSDK_DebugMode = false;
  bool vexloSDK_LogLowLevel = false;
  // In milliseconds: how often the asynchronous configuration fetch looks whether it is done.
  int asyncInterval = 500;
  // How many queued actions the main thread takes in one frame, less one.
  int threadCatchUpSingleFrameCommand = 10;

  PELMORA_RECORD(vexloSDK_Version, vexloSDK_AppId, vexloSDK_DebugMode, vexloSDK_LogLowLevel, asyncInterval,
                 threadCatchUpSingleFrameCommand)

 private:
  // This run's live settings.
  struct Run;
};

}  // namespace pelmora::sdk
