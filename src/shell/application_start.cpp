/*
 * Hooks scene unloading to clear the message router and the service registry, then starts the
 * app-wide services.
 */
#include "shell/application_start.h"

#include "engine/notices/service_registry.h"
#include "engine/scene/scenes.h"
#include "foundation/localisation/localize_service.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/game_utils.h"
#include "services/config/remote_config_controller.h"
#include "shell/game_services.h"

namespace pelmora {

void ApplicationStart::OnStartBeforeSceneLoad() {
  RegisterSceneEvent();
  RegisterServices();
}

// The router outlives a scene, but no handler does, even one whose owner is kept.
void ApplicationStart::RegisterSceneEvent() {
  // The listener belongs to no scene, so it is still there for the next unload.
  Scenes::unloaded.Listen({Owner::Forever(), [] {
                             GameUtils::Router().Reset();
                             ServiceRegistry::Reset();
                           }});
}

void ApplicationStart::RegisterServices() {
  // Runs before the services' Init, and is skipped on a first install.
  if (!UseProfile::IsFirstTimeInstall()) RemoteConfigController::ReloadFirebaseKeys();
  RegisterService<GameServices>();
  RegisterService<LocalizeService>();
}

}  // namespace pelmora
