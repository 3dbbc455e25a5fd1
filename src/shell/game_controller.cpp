#include "shell/game_controller.h"

#include "engine/scene/scenes.h"
#include "engine/system/device.h"
#include "engine/time/clock.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/skill/skill_user_controller.h"
#include "foundation/profile/use_profile.h"
#include "home/story/story_controller.h"
#include "platform/haptics/haptics.h"
#include "services/analytics/analytics_controller.h"
#include "services/notifications/notification_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/effects/fx_controller.h"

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
  notificationController->Initialize();
  fXController->Init();
  skillUserController->Init();
  storyController->Init();
  Haptics::Get().SetEnabled(UseProfile::OnVibration());
  Device::SetKeepsScreenAwake(true);
  InitLoadScence();
}

void GameController::InitLoadScence() { SegmentController::Init(); }

void GameController::SetUserProperties() {
  const DateTime now = Clock::Now();
  if (UseProfile::IsFirstTimeInstall()) {
    UseProfile::SetFirstTimeOpenGame(now);
    UseProfile::SetLastTimeOpenGame(now);
    UseProfile::SetIsFirstTimeInstall(false);
  }
  UseProfile::SetRetentionD((now - UseProfile::FirstTimeOpenGame()).Days());
  if (now.Date() > UseProfile::LastTimeOpenGame().Date()) {
    UseProfile::SetLastTimeOpenGame(now);
    UseProfile::SetDaysPlayed(UseProfile::DaysPlayed() + 1);
  }
  AnalyticsController::SetUserProperties();
}

void GameController::LoadScene(std::string_view sceneName) { Scenes::Load(sceneName); }

}  // namespace pelmora
