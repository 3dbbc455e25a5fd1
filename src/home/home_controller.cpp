/*
 * Starts the home screen in stages. OnCreated sets up the icons, marks the scene as current and
 * checks the lives; OnFirstFrame readies the popup queue and the event buttons, then hands over to
 * the story. InitAfterStory sets up the rest and starts the queue.
 */
#include "home/home_controller.h"

#include "birds/level.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"
#include "home/home_events.h"
#include "home/home_icon_controller.h"
#include "home/home_scene.h"
#include "home/pages/page_controller.h"
#include "home/story/story_home_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/game_controller.h"
#include "shell/widgets/health_top_ui.h"
#include "store/ads/admob_ads.h"
#include "store/daily_login/daily_login_controller.h"
#include "store/sale_packs/pack_controller.h"
#include "store/video_packs/sale_video_controller.h"

namespace pelmora {
namespace {

constexpr int kLevelsBetweenRatePrompts = 10;

}  // namespace

void HomeController::OnCreated() {
  homeIconController->Init();
  GameController::ThisRun().currentScene = SceneType::MainHome;
  CheckHealth();
}

void HomeController::OnFirstFrame() {
  suggetPopupHomeController->Init();
  bindEventButtons();
  // The screen starts without a story too: nothing may keep the player from the next level.
  const Action next{this, &HomeController::InitAfterStory};
  // The same action serves as both callbacks, so either outcome leads on to InitAfterStory.
  storyHomeController->Init(next, next);
}

// The queue starts after every part that may announce a popup.
void HomeController::InitAfterStory() {
  // With two callbacks leading here, a second call must not set up the screen again.
  if (isInited) return;
  homeScene->Init();
  pageController->Init();
  PackController::Get().CheckShowPopupSaleHome(*suggetPopupHomeController);
  SaleVideoController::Get().CheckShowPopupSaleHome(*suggetPopupHomeController);
  dailyLoginController->Init(*suggetPopupHomeController);
  isInited = true;
  AdmobAds::Get().DestroyBanner();
  AdmobAds::Get().ShowBanner();
  suggetPopupHomeController->CheckStartShowSugget();
  MusicManager::Instance()->PlayBGMusicHome();
  // Cleared last, so the parts started above still find the value the level left.
  Level::SetHasBeenWinLevel(false);
}

void HomeController::OnLeftHome() {
  // The scene may be torn down after the game controller has gone, and then nobody is told.
  if (GameController::Instance()) HomeEvents::Get().onLeftHome();
}

void HomeController::CheckHealth() {
  if (UseProfile::IsRefillHealth() || UseProfile::Health() < GiftDatabase::DefaultHealth()) HealthTopUI::RefillIfDue();
}

bool HomeController::IsShowRate() {
  const CoreGameData::RateConfig& rate = CurrentSegment().coreGameData.config->rateConfig;
  const int passed = UseProfile::CurrentLevel() - 1;
  if (!UseProfile::CanShowRate() || !rate.isActive || passed < rate.levelStartShow) return false;

  // With a start of 8 and a maximum of 30, the prompts come after levels 8, 11 and 21; 31 is past
  // the maximum.
  const bool isReminder = passed % kLevelsBetweenRatePrompts == 1 && passed <= rate.levelMaxShow;
  if ((passed != rate.levelStartShow && !isReminder) || UseProfile::LevelShowedRate() == passed) return false;
  // Stored before the answer is given, so asking twice after the same level gives true just once.
  UseProfile::SetLevelShowedRate(passed);
  return true;
}

}  // namespace pelmora
