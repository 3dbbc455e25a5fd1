// The profile sits below the services, so they tell it what it asks of them.
#include "foundation/profile/profile_services.h"

#include "services/analytics/analytics_controller.h"
#include "services/config/remote_config_controller.h"
#include "services/segments/segment_controller.h"

namespace pelmora {
namespace {

std::optional<int> RefillSeconds() {
  if (SegmentController::IsAwaitingRemoteSections()) return std::nullopt;
  return CurrentSegment().coreGameData.config->healthConfig.timeReFillHealth;
}

const bool kNamed = (ProfileServices::Set({.refillSeconds = &RefillSeconds,
                                           .remoteInt = &RemoteConfigController::GetIntConfig,
                                           .resourceMoved = &AnalyticsController::ResouceLog}),
                     true);

}  // namespace
}  // namespace pelmora
