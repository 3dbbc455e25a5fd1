/*
 * Turns the parsed options into a running game in two steps. Constructing the App applies the
 * process-wide settings, builds the runtime and then names the hooks and services for that run.
 * Start then either hands over to the front end or runs the start-up hooks and asks for the
 * loading scene. The scenes are registered in the first step, so the second can load one by name.
 */
#include "app/app.h"

#include "app/game_play_scene.h"
#include "app/loading_scene_view.h"
#include "app/outside_services.h"
#include "app/sdk_names.h"
#include "birds/bird_line.h"
#include "birds/bird_tools.h"
#include "classic/front_end.h"
#include "engine/core/log.h"
#include "engine/graphics/text/fonts.h"
#include "engine/scene/scenes.h"
#include "engine/system/settings.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/damaged_values.h"
#include "foundation/static_resources/static_controller.h"
#include "foundation/static_resources/sub_thread_controller.h"
#include "online/game_server/ping_panel.h"
#include "services/segments/segment_controller.h"
#include "shell/application_start.h"
#include "shell/start_loading.h"
#include "skin/buttons.h"

namespace pelmora {
namespace {

// Comes first, so that a bad settings file stops the game before it has touched the data folder.
const RuntimeOptions& Configure(const AppOptions& options) {
  Log::SetVerbose(options.isVerbose);
  Settings::SetOffline(options.isOffline);
  Settings::SetDeveloper(options.isDeveloper);
  if (options.settingsFile) Settings::Overlay(*options.settingsFile);
  RegisterSdkNames();
  RegisterGamePlayScene();
  RegisterLoadingScene();
  return options.runtime;
}

}  // namespace

// Configure runs while runtime, the first member, is being initialised, so the settings and scene
// names are in place before the Runtime constructor begins.
App::App(const AppOptions& options) : runtime(Configure(options)), frontEnd(options.frontEnd) {
  // The runtime has begun the run, and so forgotten what the one before chose.
  NameHooksBelow();
  BirdLine::SetOn(options.isBirds);
  if (!options.tool.empty()) BirdTools::OpenInPlaceOfHome(options.tool);
  Fonts::PrepareAhead();
  if (!frontEnd) ReadLoadingPicturesAhead();
  PickOutsideServices();
  skin::Clicked().Listen({Owner::Forever(), [] { PlayClickSound(); }});
}

void App::Start() {
  runtime.BeginStartUp();
  // A chosen front end takes over here, so the static controllers and the loading scene below are
  // never started for it.
  if (frontEnd) return StartFrontEnd(*frontEnd);
  SegmentController::AwaitRemoteSections();
  ForgetDamagedValues();
  SubThreadController::Init();
  StaticController::InitInstant();
  ApplicationStart::OnStartBeforeSceneLoad();
  Scenes::Load("LoadingScene");
  if (Settings::IsDeveloper()) PingPanel::Open();
}

}  // namespace pelmora
