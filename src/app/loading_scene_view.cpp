/*
 * Wires the game together by building its root node with the long-lived controllers and by handing
 * lower code the functions through which it calls upwards. NameHooksBelow fills the records that
 * are needed from the beginning of a run. BuildRoot runs with the loading scene: it sets the
 * root's hooks, then adds the controllers and stores them in their run records. Start is one of
 * those hooks and initialises the controllers in a fixed order once they exist. Hooks that need a
 * level look it up when called, since levels come and go while the root stays.
 */
#include "app/loading_scene_view.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "birds/bird_line.h"
#include "birds/level.h"
#include "board/boosters/item_controller.h"
#include "board/game_play_controller.h"
#include "board/tutorials/tutorial_fun_controller.h"
#include "engine/scene/scenes.h"
#include "events/challenges/challenge_buttons_view.h"
#include "events/challenges/challenge_controller.h"
#include "events/challenges/challenge_gameplay_controller.h"
#include "events/challenges/challenge_home_controller.h"
#include "events/iq/score_iq_controller.h"
#include "events/race/race_space_challenge.h"
#include "events/race/screens/space_race_flash_info.h"
#include "events/ranking/iq_score_pass_controller.h"
#include "events/ranking/leader_broad_page_view.h"
#include "events/ranking/leaderboards.h"
#include "events/royal_pass/royal_pass_challenge.h"
#include "events/weekday/diamod_challenge.h"
#include "events/weekly/item_x2_weekly_ui.h"
#include "events/weekly/weekly_challegen.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/data_contain.h"
#include "foundation/profile/profile_services.h"
#include "foundation/profile/use_profile.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "home/home_events.h"
#include "home/online_player.h"
#include "home/review_in_app_controller.h"
#include "home/story/story_controller.h"
#include "online/context.h"
#include "online/facebook_and_play_fab_manager.h"
#include "online/login_controller.h"
#include "online/player_data.h"
#include "online/sugget_login_pvp_box.h"
#include "online/v_connection.h"
#include "online/v_utils.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/base_event.h"
#include "services/config/remote_config_controller.h"
#include "services/notifications/notification_controller.h"
#include "services/segments/segment_controller.h"
#include "services/skill/skill_user_controller.h"
#include "shell/effects/effects_view.h"
#include "shell/effects/fx_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"
#include "shell/game_services.h"
#include "shell/popups/settings/dialogue_rate.h"
#include "shell/start_loading.h"
#include "store/ads/admob_ads.h"
#include "store/ads/app_flyer_vexlo.h"
#include "store/ads/native_ads_manager.h"
#include "store/ads/vexlo_ump.h"
#include "store/iap/iap_controller.h"
#include "store/sale_packs/pack_controller.h"
#include "store/shop/shop_box.h"
#include "store/shop/shop_item_video_coin.h"
#include "store/suggestions/sugget_buy_item_controller.h"
#include "store/suggestions/sugget_buyer_in_game.h"
#include "store/video_packs/sale_video_controller.h"

namespace pelmora {
namespace {

// The cloud record first, since it reads the saves as they were; then every long-lived controller, in order.
void Start() {
  GameController::Run& game = GameController::ThisRun();
  PlayerData::ThisRun().live = std::make_shared<PlayerData>();
  // Play begins at the level the profile stands at, so the level to play does not depend on what
  // was last chosen.
  UseProfile::SetCurrentLevelPlay(UseProfile::CurrentLevel());
  game.musicManager->Init();
  IapController::Get().Init();
  PackController::Get().Init();
  SaleVideoController::Get().Init();
  ChallengeController::Get().Init();
  game.fXController->Init();
  game.notificationController->Initialize();
  game.skillUserController->Init();
  StoryController::Get().Init();
  // These two daily counts are cleared here and not in NewDay, so each run of Start begins them
  // again, even within the same day.
  SuggetBuyerInGame::SetNumSuggetStartLevelInDay(0);
  SuggetBuyerInGame::SetNumSuggetEndLevelInDay(0);
}

// Covers the limits that last across starts within a day. A new daily counter that must survive a
// restart belongs here, not in Start.
void NewDay() {
  ShopItemVideoCoin::SetNumTurnVideoCoinInDay(0);
  PackController::Get().ResetDataNewDay();
  SaleVideoController::Get().ResetDataNewDay();
  ChallengeController::Get().ResetDay();
}

// One reward is enough, so the first yes ends the search. An earlier yes also leaves the story
// unasked, which keeps its one report of an element for a later visit.
bool HomeHasReward() {
  if (ChallengeController::Get().IsHasChallengeReward()) return true;
  if (LevelChestController::IsHasChest() || StartChestController::IsHasChest()) return true;
  if (UseProfile::CurrentLevel() > Context::MAX_LEVEL) return true;
  // Last, because the story reports each element only once.
  return CurrentSegment().storySegmentData.config->is_come_home_when_can_build &&
         StoryController::IsHasElementCanBuildNoti();
}

void ShowInterstitial(std::string_view placement, Action onClosed) {
  AdmobAds::Get().ShowInterstitial(false, placement, std::move(onClosed));
}

// The hook carries two callbacks where the adverts take three, so the third is passed empty.
void ShowVideoReward(Action onReward, Action onNotLoaded, std::string_view placement) {
  AdmobAds::Get().ShowVideoReward(std::move(onReward), std::move(onNotLoaded), {}, placement);
}

void ShowBanner(bool isShown) {
  if (isShown) {
    AdmobAds::Get().ShowBannerCollap();
  } else {
    AdmobAds::Get().HideBannerCollap();
  }
}

// Fills in refresh alone, as this part needs nothing from the box that holds it. The part is also
// named as the owner of the action that refers to it.
BoxPart AddDoubleItemsTime(Node& parent, Vec2 at, Vec2 anchor) {
  ItemX2WeeklyUI& part = MakeItemX2WeeklyUI(parent, at, anchor);
  return {.refresh = {part, [&part] { part.InitState(); }}};
}

// Unlike the double-items part, this one needs its box: ready passes the box to Init, and refresh
// then updates the state without it.
BoxPart AddRacePanel(Node& parent) {
  SpaceRaceFlashInfo& part = MakeSpaceRaceFlashInfo(parent);
  return {.ready = {part, [&part](BaseBox& box) { part.Init(box); }}, .refresh = {part, [&part] { part.InitState(); }}};
}

// False means that no review was asked for, so the caller must use another way. That happens when
// the remote switch is off, which is also its default, or when the device is below the minimum API
// level; a level equal to the minimum passes. True means only that the request was made, and a
// later failure comes through onFailed.
bool ReviewInGame(Action onFailed) {
  if (!RemoteConfigController::GetBoolConfig("on_review_inapp_rate", false) ||
      Context::GetSDKLevel() < DialogueRate::MIN_API_LEVEL_REVIEW) {
    return false;
  }
  ReviewInAppController::ShowReview(onFailed);
  return true;
}

// Returns the action that undoes the pause, bound to the controller that was paused. An empty
// action means that nothing was paused, because there is no level or it is not being played. A
// popup over an already paused level therefore gets nothing to resume, and cannot set the level
// going too early.
Action PauseForPopup() {
  const Ref<GamePlayController> play = GamePlayController::Instance();
  if (!play || !play->IsPlaying()) return {};
  play->PauseForPopup();
  return {play.Get(), [play] { play->ResumeAfterPopup(); }};
}

// The level in play, which the level's hooks need: using none throws.
GamePlayController& Playing() { return *GamePlayController::Instance(); }

// The pass must be the component that addIqScorePass made: the cast is to a reference, so a
// component of another type throws std::bad_cast.
bool StartIqScorePass(Component& pass) {
  return dynamic_cast<IQScorePassController&>(pass).StartAnim(*GamePlayController::Part<IQScoreController>());
}

// Gives no period while the remote sections are still awaited, since the value read from the
// segment could change when they arrive. Callers have to treat none as not known yet, not as zero.
std::optional<int> RefillSeconds() {
  if (SegmentController::IsAwaitingRemoteSections()) return std::nullopt;
  return CurrentSegment().coreGameData.config->healthConfig.timeReFillHealth;
}

// Makes the buttons now but leaves Init to the returned action, so the home screen decides when
// they are set up.
Action MakeEventButtons(const EventPlaces& places) {
  const ChallengeHomeController& buttons = MakeChallengeButtons(places);
  return {buttons, [&buttons] { buttons.Init(); }};
}

// None of these entries captures anything, so the table can be filled before a level exists and
// serves each later one. pauseForPopup may be called at any time and answers with an empty action
// outside a level. Entries that go through Playing need a level in play.
GameController::Run::Level InLevel() {
  return {
      .pauseForPopup = &PauseForPopup,
      .revive = [] { Playing().Revive(); },
      .useBooster = [](GiftType type) { return Playing().itemController->UseItem(type); },
      .nextBoosterLesson = [] { Playing().tutItemsController->NextTut(); },
      .boosterTapped = [](GiftType type) { GamePlayController::Part<SuggetBuyItemController>()->OnUseItem(type); },
      .coinsWon = [] { return Playing().CoinReward(); },
      .hammersWon = [] { return Playing().HammerReward(); },
      .starsWon = [] { return Playing().StarWin(); },
      .iqScored = [] { return GamePlayController::Part<ScoreIQController>()->CurrentIQScore(); },
      .hardMode = [] { return Playing().IdHardMode(); },
      .itemsCollected = [] { return GamePlayController::Part<ChallengeGameplayController>()->PendingItems(); },
      .addIqScorePass = [](Node& parent, const Place& place) -> Component& { return MakeIQScorePass(parent, place); },
      .startIqScorePass = &StartIqScorePass,
      .endLevel = [](Action goOn) { Playing().OnSuggetEndLevel(goOn); }};
}

void BuildRoot() {
  Node& root = Node::MakeRoot("GameController");
  root.Add<GameController>();
  GameController::Run& game = GameController::ThisRun();
  // Set before the controllers below are added. That works because these are plain functions that
  // fetch their controller when called, so none of them may be called before BuildRoot has stored
  // it.
  game.above = {.start = &Start,
                .newDay = &NewDay,
                .askConsent = &VexloUMP::ShowConsentForm,
                .startAdverts = [] { AdmobAds::Get().Init(); },
                .homeHasReward = &HomeHasReward,
                .showInterstitial = &ShowInterstitial,
                .showVideoReward = &ShowVideoReward,
                .showBanner = &ShowBanner,
                .openShop = [] { ShopBox::Setup(); },
                .restorePurchases = [] { IapController::Get().RestorePurchases(); },
                .reviewInGame = &ReviewInGame,
                .playsBirdLevels = &BirdLine::IsOn,
                .addDoubleItemsTime = &AddDoubleItemsTime,
                .addRacePanel = &AddRacePanel};
  game.level = InLevel();
  game.useProfile = root.Add<UseProfile>();
  game.dataContain = root.Add<DataContain>();
  game.musicManager = root.Add<MusicManager>();
  // The native adverts manager is made as an argument, so it is on the root before the adverts
  // controller that receives it. The login controller below gets its account manager in the same
  // way.
  AdmobAds::ThisRun().instance = root.Add<AdmobAds>(root.Add<NativeAdsManager>());
  root.Add<AppFlyerVexlo>(AppFlyerVexlo::Options());
  game.analyticsController = root.Add<AnalyticsController>();
  IapController::ThisRun().instance = root.Add<IapController>();
  PackController::ThisRun().instance = root.Add<PackController>();
  game.segmentController = root.Add<SegmentController>();
  SaleVideoController::ThisRun().instance = root.Add<SaleVideoController>();
  game.notificationController = root.Add<NotificationController>();
  game.moneyEffectController = MakeMoneyEffectController();
  LoginController::ThisRun().instance = root.Add<LoginController>(root.Add<FacebookAndPlayFabManager>());
  PoolController::AddTo(root);
  game.fXController = MakeFXController();
  ChallengeController& challenges = root.Add<ChallengeController>();
  // Stored by hand, as for the other controllers with a ThisRun record, because the hooks and
  // Start reach it through Get.
  ChallengeController::ThisRun().instance = challenges;
  // A braced list is evaluated from left to right, so the events are added to the root in this
  // order. The list has to be complete before Start calls Init on the controller, and a new event
  // must be entered here to be part of it.
  challenges.lstChallenges = {root.Add<WeeklyChallegen>(), root.Add<RoyalPassChallenge>(), root.Add<CoinChallenge>(),
                              root.Add<DiamodChallenge>(), root.Add<RaceSpaceChallenge>()};
  game.skillUserController = root.Add<SkillUserController>();
  StoryController::ThisRun().instance = root.Add<StoryController>();
  // Comes last, so that the loading screen is made when the controllers above are already in
  // place.
  game.startLoading = MakeLoadingScreen();
}

}  // namespace

void NameHooksBelow() {
  // The records here hold functions, not controllers, so they can be filled before the root is
  // built. Each controller is fetched at the moment of the call.
  ProfileServices::Set({.refillSeconds = &RefillSeconds,
                        .remoteInt = &RemoteConfigController::GetIntConfig,
                        .resourceMoved = &AnalyticsController::ResouceLog});
  // The country code is an enum, so a small function turns it into its name as text for the
  // sender.
  BaseEvent::SetSender(
      {.idUser = &VUtils::GetDeviceId, .country = [] { return std::string(EnumName(Context::GetCountryCode())); }});
  GameServices::SetPictures({.downloadOrCache = &Context::DownloadOrCache, .countryCode = &Context::GetCountryCode});
  // Login is suggested through a box whose closing action is passed along, so home can carry on
  // after it. A new story clears isNewStorySync in the live player record, which exists only once
  // Start has made it.
  OnlinePlayer::Set({
      .deviceId = &VUtils::GetDeviceId,
      .downloadPicture = &Context::DownloadOrCache,
      .suggestLogin = [](Action onClose) { SuggetLoginPvPBox::Setup(false, std::move(onClose)).Show(); },
      .onNewStory = [] { PlayerData::Live().dataUserStory.isNewStorySync = false; },
  });
  Leaderboards::Set({
      .isLoggedIn = &LoginController::IsConnected,
      .uploadIQScore = &VConnection::UpdateIQScore,
      .getTop = &VConnection::GetLeaderBoard,
      .getAroundPlayer = &VConnection::GetLeaderBoardAroundPlayer2,
      .getAroundPlayerOrFail = &VConnection::GetLeaderBoardAroundPlayer4,
  });
  // The three event hooks go through the challenge controller, so they may be called only after
  // BuildRoot has stored it.
  HomeEvents::Set({
      .makeButtons = &MakeEventButtons,
      .makeRankingPage = &MakeLeaderBroadPage,
      .onHomeStarted = [] { ChallengeController::Get().InitHome(); },
      .onHomeSetUp = [] { ChallengeController::Get().InitStateHome(); },
      .onLeftHome = [] { ChallengeController::Get().OnLeftHome(); },
  });
}

// App::Start loads the scene by this same text, so the two must be changed together.
void RegisterLoadingScene() { Scenes::Register("LoadingScene", BuildRoot); }

}  // namespace pelmora
