#include "birds/level.h"
#include "engine/scene/scenes.h"
#include "events/challenges/challenge_controller.h"
#include "events/race/race_space_challenge.h"
#include "events/royal_pass/royal_pass_challenge.h"
#include "events/weekday/diamod_challenge.h"
#include "events/weekly/weekly_challegen.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/data_contain.h"
#include "foundation/profile/skill/skill_user_controller.h"
#include "foundation/profile/use_profile.h"
#include "home/story/story_controller.h"
#include "online/facebook_and_play_fab_manager.h"
#include "online/login_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/notifications/notification_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/effects/effects_view.h"
#include "shell/effects/fx_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"
#include "shell/start_loading.h"
#include "store/ads/admob_ads.h"
#include "store/ads/app_flyer_vexlo.h"
#include "store/ads/native_ads_manager.h"
#include "store/iap/iap_controller.h"
#include "store/sale_packs/pack_controller.h"
#include "store/video_packs/sale_video_controller.h"

namespace pelmora {
namespace {

void BuildRoot() {
  Node& root = Node::MakeRoot("GameController");
  root.Add<GameController>();
  GameController::Run& game = GameController::ThisRun();
  game.useProfile = root.Add<UseProfile>();
  game.dataContain = root.Add<DataContain>();
  game.musicManager = root.Add<MusicManager>();
  game.admobAds = root.Add<AdmobAds>(root.Add<NativeAdsManager>());
  root.Add<AppFlyerVexlo>(AppFlyerVexlo::Options());
  game.analyticsController = root.Add<AnalyticsController>();
  game.iapController = root.Add<IapController>();
  game.packController = root.Add<PackController>();
  game.segmentController = root.Add<SegmentController>();
  game.videoPackController = root.Add<SaleVideoController>();
  game.notificationController = root.Add<NotificationController>();
  game.moneyEffectController = MakeMoneyEffectController();
  game.loginController = root.Add<LoginController>(root.Add<FacebookAndPlayFabManager>());
  game.poolController = PoolController::AddTo(root);
  game.fXController = MakeFXController();
  game.challengeController = root.Add<ChallengeController>();
  game.challengeController->lstChallenges = {root.Add<WeeklyChallegen>(), root.Add<RoyalPassChallenge>(),
                                             root.Add<CoinChallenge>(), root.Add<DiamodChallenge>(),
                                             root.Add<RaceSpaceChallenge>()};
  game.skillUserController = root.Add<SkillUserController>();
  game.storyController = root.Add<StoryController>();
  game.startLoading = MakeLoadingScreen();
}

const RegisteredScene kScene("LoadingScene", BuildRoot);

}  // namespace
}  // namespace pelmora
