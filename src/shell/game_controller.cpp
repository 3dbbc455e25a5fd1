#include "shell/game_controller.h"

#include "engine/system/device.h"
#include "engine/time/clock.h"
#include "engine/ui/scene_fade.h"
#include "events/challenges/challenge_controller.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/skill/skill_user_controller.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/time_manager.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "home/story/story_controller.h"
#include "online/context.h"
#include "online/player_data.h"
#include "platform/haptics/haptics.h"
#include "services/analytics/analytics_controller.h"
#include "services/notifications/notification_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/effects/fx_controller.h"
#include "shell/popups/level/revive_box.h"
#include "shell/save_trouble_notice.h"
#include "shell/start_loading.h"
#include "store/ads/admob_ads.h"
#include "store/ads/vexlo_ump.h"
#include "store/iap/iap_controller.h"
#include "store/sale_packs/pack_controller.h"
#include "store/shop/shop_item_video_coin.h"
#include "store/suggestions/sugget_buyer_in_game.h"
#include "store/video_packs/sale_video_controller.h"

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
  ThisRun().playerData = std::make_shared<PlayerData>();
  UseProfile::SetCurrentLevelPlay(UseProfile::CurrentLevel());
  ThisRun().musicManager->Init();
  ThisRun().iapController->Init();
  ThisRun().packController->Init();
  ThisRun().videoPackController->Init();
  ThisRun().challengeController->Init();
  ThisRun().fXController->Init();
  ThisRun().notificationController->Initialize();
  ThisRun().skillUserController->Init();
  ThisRun().storyController->Init();
  Haptics::Get().SetEnabled(UseProfile::OnVibration());
  Device::SetKeepsScreenAwake(true);
  ResetDay();
  UseProfile::SetNumPlayedInDay(UseProfile::NumPlayedInDay() + 1);
  VexloUMP::ShowConsentForm({this, &GameController::OnConsentValidated});
}

void GameController::ResetDay() {
  SuggetBuyerInGame::SetNumSuggetStartLevelInDay(0);
  SuggetBuyerInGame::SetNumSuggetEndLevelInDay(0);
  const DateTime now = Clock::Now();
  const int64_t sinceLastReset = TimeManager::CaculateTime(TimeManager::ParseTimeStartDay(UseProfile::LastTimeOnline()),
                                                           TimeManager::ParseTimeStartDay(now));
  if (sinceLastReset < TimeManager::kSecondsPerDay) return;

  UseProfile::SetLastTimeOnline(now);
  ShopItemVideoCoin::SetNumTurnVideoCoinInDay(0);
  UseProfile::SetNumberLoseLevelInDay(0);
  for (const GiftType booster : {GiftType::MangetItem, GiftType::ReturnItem, GiftType::FanItem, GiftType::IceItem,
                                 GiftType::LightElectricItem, GiftType::AddTimeItem}) {
    UseProfile::SetTurnSuggetBuyItemVideo(booster, 0);
  }
  ThisRun().packController->ResetDataNewDay();
  ThisRun().videoPackController->ResetDataNewDay();
  ThisRun().challengeController->ResetDay();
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
  ThisRun().admobAds->Init();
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

bool GameController::CheckHomeIsHasReward() const {
  if (ThisRun().challengeController->IsHasChallengeReward()) return true;
  if (LevelChestController::IsHasChest() || StartChestController::IsHasChest()) return true;
  if (UseProfile::CurrentLevel() > Context::MAX_LEVEL) return true;
  // Last, because the story reports each element only once.
  return CurrentSegment().storySegmentData.config->is_come_home_when_can_build &&
         StoryController::IsHasElementCanBuildNoti();
}

}  // namespace pelmora
