/*
 * Carries the front end from its first scene through the loading scene to the menu.
 * PreLoadScenManager sets the frame rate and loads the loading scene, where LoadSceneManager reads
 * the settings, starts the music if it is on and waits two seconds before calling LoadMenuScene.
 */
#include "classic/scenes/load_scene_manager.h"

#include "board/configs.h"
#include "classic/front_end_configs.h"
#include "classic/scenes/scene_names.h"
#include "classic/services/sound_manager.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"

namespace pelmora::classic {
namespace {

constexpr int kFrameRate = 60;
constexpr double kLoadingTime = 2;

}  // namespace

void PreLoadScenManager::OnFirstFrame() {
  Device::SetTargetFrameRate(kFrameRate);
  Scenes::LoadInBackground(FrontScenes::kLoad);
}

void LoadFrontEndSettings() {
  FrontEndConfigs::GetSound();
  FrontEndConfigs::GetMusic();
  FrontEndConfigs::ThisRun().currCoin = FrontEndConfigs::GetCoin();
  FrontEndConfigs::GetCurrLevel();
  Configs::ThisRun().currPiggyBankCoin = Configs::GetPiggyBank();
  FrontEndConfigs::GetLevelStar();
}

void LoadSceneManager::OnFirstFrame() {
  // Comes before the music check, which reads isMusic from the run's record.
  LoadFrontEndSettings();
  if (FrontEndConfigs::ThisRun().isMusic && MusicManagers::Instance()) MusicManagers::Instance()->PlayMusicBG();
  StartRoutine(WaitForMenu());
}

Routine LoadSceneManager::WaitForMenu() {
  co_await Seconds(kLoadingTime);
  LoadMenuScene();
}

void LoadSceneManager::LoadMenuScene() {
  // The exchange sets the flag and returns its old value, so the first caller loads the menu; the
  // timer running out after an earlier call does nothing.
  if (std::exchange(isLoadMenu, true)) return;
  Scenes::LoadInBackground(FrontScenes::kMenu);
}

}  // namespace pelmora::classic
