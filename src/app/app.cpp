#include "app/app.h"

#include "app/outside_services.h"
#include "birds/bird_line.h"
#include "birds/bird_tools.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"
#include "engine/system/settings.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/damaged_values.h"
#include "foundation/static_resources/static_controller.h"
#include "foundation/static_resources/sub_thread_controller.h"
#include "shell/application_start.h"
#include "skin/buttons.h"

namespace pelmora {
namespace {

// Comes first, so that a bad settings file stops the game before it has touched the data folder.
const RuntimeOptions& Configure(const AppOptions& options) {
  Log::SetVerbose(options.isVerbose);
  Device::SetApplicationVersion(PELMORA_VERSION);
  Settings::SetOffline(options.isOffline);
  Settings::SetDeveloper(options.isDeveloper);
  if (options.isBirds) BirdLine::SetOn(true);
  if (!options.tool.empty()) BirdTools::OpenInPlaceOfHome(options.tool);
  if (options.settingsFile) Settings::Overlay(*options.settingsFile);
  return options.runtime;
}

}  // namespace

App::App(const AppOptions& options) : runtime(Configure(options)) {
  PickOutsideServices();
  skin::Clicked().Listen({Owner::Forever(), [] { PlayClickSound(); }});
}

void App::Start() {
  ForgetDamagedValues();
  SubThreadController::Init();
  StaticController::InitInstant();
  ApplicationStart::OnStartBeforeSceneLoad();
  Scenes::Load("LoadingScene");
}

}  // namespace pelmora
