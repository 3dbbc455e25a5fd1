/*
 * Fetches the ConfigGame configuration and notes its arrival, so that later calls in the run
 * finish at once.
 */
#include "online/user_segment_config.h"

#include "engine/core/log.h"
#include "services/config/remote_config_controller.h"

namespace pelmora {

void UserSegmentConfig::LoadPlayFabConfig(Action actionDone, Action onError) {
  if (ThisRun().isLoadedConfig) return actionDone();
  const auto keep = [actionDone = std::move(actionDone)] {
    // Set on success alone, so a call after a failure asks again, and set before actionDone, which
    // may itself call the loader.
    ThisRun().isLoadedConfig = true;
    actionDone();
  };
  const auto report = [onError = std::move(onError)](const std::string& message) {
    Log::Warning("Get PlayFab Config Error: {}", message);
    onError();
  };
  RemoteConfigController::GetPlayFabConfig<Json>("ConfigGame", {Owner::Forever(), keep}, {Owner::Forever(), report}, 0);
}

}  // namespace pelmora
