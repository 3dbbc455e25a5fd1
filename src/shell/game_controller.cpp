#include "shell/game_controller.h"

#include "engine/scene/scenes.h"
#include "engine/system/device.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/skill/skill_user_controller.h"
#include "foundation/profile/use_profile.h"

namespace pelmora {
namespace {

constexpr int kFrameRate = 60;

}  // namespace

void GameController::OnCreate() {
  instance = this;
  GetNode().KeepAcrossScenes();
}

void GameController::Init() {
  Device::SetTargetFrameRate(kFrameRate);
  UseProfile::SetCurrentLevelPlay(UseProfile::CurrentLevel());
  musicManager->Init();
  skillUserController->Init();
  Device::SetKeepsScreenAwake(true);
}

void GameController::LoadScene(std::string_view sceneName) { Scenes::Load(sceneName); }

}  // namespace pelmora
