/*
 * Chooses the first scene and shows the progress of its loading. When the network is reachable,
 * two routines compete: one waits for the remote configuration, the other for a time limit, and
 * each handler stops the other routine before it starts the load. Without a network the load
 * starts straight away. The loading text is animated by a separate routine, independent of the
 * choice.
 */
#include "shell/start_loading.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/helper_actions.h"
#include "foundation/util/keys/scene_name.h"
#include "platform/reachability/reachability.h"
#include "services/analytics/analytics_controller.h"
#include "services/config/remote_config_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

constexpr float kConfigTimeOut = 3;
// Load progress that counts as a full bar: a progress of 0.45 fills half of it, and anything from
// 0.9 up is clamped to 1.
constexpr float kProgressWhenReady = 0.9f;
constexpr float kDotTime = 1;

// Level 1 still counts as fresh, level 2 no longer does.
bool IsFreshPlayer() { return UseProfile::CurrentLevel() < 2; }

int ConfiguredSceneType() {
  const auto& config = CurrentSegment().coreGameData.config->loadGameConfig;
  return IsFreshPlayer() ? config.typeSenceFirstOnInstall : config.typeSenceFirstOnOpenGame;
}

// Type 0 means the home scene; every other number leads to the game.
std::string_view ConfiguredScene() { return ConfiguredSceneType() == 0 ? SceneName::HOME_SCENE : SceneName::GAME_PLAY; }

}  // namespace

void StartLoading::Init() {
  Device::SetTargetFrameRate(GameController::kFrameRate);
  ui.progressBar->SetFillAmount(0);
  ChangeScene();
  StartRoutine(LoadingText());
}

void StartLoading::ChangeScene() {
  if (!Reachability::Get().IsReachable()) {
    // The configured scene is not consulted on this path, not even for a player who is no longer
    // fresh.
    StartRoutine(ChangeSceneHandle(SceneName::GAME_PLAY));
    return;
  }
  const auto isFetched = [] { return RemoteConfigController::ThisRun().isFetchDone; };
  loadConfigCrountine = StartRoutine(Helper::StartAction({this, &StartLoading::OnConfigFetched}, isFetched));
  timeOutCrountine = StartRoutine(Helper::StartAction({this, &StartLoading::OnTimeOut}, kConfigTimeOut));
}

void StartLoading::OnConfigFetched() {
  timeOutCrountine.Stop();
  const std::string_view scene = ConfiguredScene();
  if (IsFreshPlayer()) {
    // The loading screen's trace lines read as they always have, odd as some look, since searches of old logs look for
    // them.
    Log::Debug("--------------typeFirstLoad: {}", ConfiguredSceneType());
    AnalyticsController::LogEventFirebase("get_config_first_load_done", {{"sceneLoad", std::string(scene)}});
  }
  StartRoutine(ChangeSceneHandle(scene));
}

void StartLoading::OnTimeOut() {
  loadConfigCrountine.Stop();
  // A fresh player goes into the game whatever the configuration says; others get the scene it
  // names at this moment, fetched or not.
  StartRoutine(ChangeSceneHandle(IsFreshPlayer() ? SceneName::GAME_PLAY : ConfiguredScene()));
}

Routine StartLoading::ChangeSceneHandle(std::string_view sceneLoad) {
  Scenes::LoadInBackground(sceneLoad);
  while (Scenes::IsLoading()) {
    const float fill = std::clamp(Scenes::LoadProgress() / kProgressWhenReady, 0.0f, 1.0f);
    ui.progressBar->SetFillAmount(fill);
    GameController::ThisRun().progessLoading = fill;
    // Hands control back until the next frame; without it the loop would spin and the bar would
    // never be redrawn.
    co_await NextFrame();
  }
}

Routine StartLoading::LoadingText() {
  // Has no end of its own: the three texts take a second each, so the cycle repeats every three
  // seconds.
  while (true) {
    for (const char* dots : {" .", "..", "..."}) {
      ui.txtLoading->SetText(Localize("s_loading") + dots);
      co_await Seconds(kDotTime);
    }
  }
}

}  // namespace pelmora
