#include "shell/game_controller.h"

#include "engine/scene/scenes.h"
#include "engine/system/device.h"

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
  Device::SetKeepsScreenAwake(true);
}

void GameController::LoadScene(std::string_view sceneName) { Scenes::Load(sceneName); }

}  // namespace pelmora
