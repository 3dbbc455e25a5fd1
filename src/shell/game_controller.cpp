#include "shell/game_controller.h"

#include "engine/system/device.h"
#include "engine/time/clock.h"
#include "engine/ui/scene_fade.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/time_manager.h"
#include "platform/haptics/haptics.h"
#include "services/analytics/analytics_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/popups/level/revive_box.h"
#include "shell/save_trouble_notice.h"
#include "shell/start_loading.h"

namespace pelmora {
namespace {

constexpr float kFadeRate = 2;

}  // namespace

void GameController::OnCreate() {
  ThisRun().instance = this;
  GetNode().KeepAcrossScenes();
  GetNode().Add<SaveTroubleNotice>();
}

void GameController::Init() {
  Device::SetTargetFrameRate(kFrameRate);
  ThisRun().above.start();
  Haptics::Get().SetEnabled(UseProfile::OnVibration());
  Device::SetKeepsScreenAwake(true);
  ResetDay();
  UseProfile::SetNumPlayedInDay(UseProfile::NumPlayedInDay() + 1);
  ThisRun().above.askConsent({this, &GameController::OnConsentValidated});
}

void GameController::ResetDay() {
  const DateTime now = Clock::Now();
  const int64_t sinceLastReset = TimeManager::CaculateTime(TimeManager::ParseTimeStartDay(UseProfile::LastTimeOnline()),
                                                           TimeManager::ParseTimeStartDay(now));
  if (sinceLastReset < TimeManager::kSecondsPerDay) return;

  UseProfile::SetLastTimeOnline(now);
  UseProfile::SetNumberLoseLevelInDay(0);
  for (const GiftType booster : {GiftType::MangetItem, GiftType::ReturnItem, GiftType::FanItem, GiftType::IceItem,
                                 GiftType::LightElectricItem, GiftType::AddTimeItem}) {
    UseProfile::SetTurnSuggetBuyItemVideo(booster, 0);
  }
  ThisRun().above.newDay();
  ReviveBox::SetCurrentTurnSuggetReviveVideo(0);
  UseProfile::SetNumPlayedInDay(0);
}

void GameController::OnConsentValidated(bool consent) {
  // The consent step says yes when it could not ask, and no when it failed: neither overrules the player's own answer.
  if (!UseProfile::IsTrackedPremission()) UseProfile::SetGDPRContentValue(consent);
  InitLoadScence();
}

void GameController::InitLoadScence() {
  SegmentController::Init();
  ThisRun().above.startAdverts();
  if (ThisRun().startLoading) ThisRun().startLoading->Init();
}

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

void GameController::LoadScene(std::string_view sceneName) { SceneFade::To(std::string(sceneName), kBlack, kFadeRate); }

bool GameController::PlaysBirdLevels() {
  const auto playsBirdLevels = ThisRun().above.playsBirdLevels;
  return playsBirdLevels && playsBirdLevels();
}

bool GameController::CheckHomeIsHasReward() const { return ThisRun().above.homeHasReward(); }

}  // namespace pelmora
