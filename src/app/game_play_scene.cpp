/*
 * Puts the gameplay scene together in one function, which the scene list runs by name. The root
 * and its controller come first, then the visible parts, each handed to those that need it: the
 * bar to the HUD, both to the board, and the board to its manager. The remaining controllers are
 * tied to the GamePlayController through its pointers, start lists and hooks.
 */
#include "app/game_play_scene.h"

#include "app/campaign_board_owner.h"
#include "birds/bird_line.h"
#include "board/boosters/item_controller.h"
#include "board/campaign_tile_level.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/game_play_controller.h"
#include "board/game_play_view.h"
#include "board/game_scene.h"
#include "board/player_contain.h"
#include "engine/scene/scenes.h"
#include "engine/system/settings.h"
#include "events/challenges/challenge_gameplay_controller.h"
#include "events/iq/score_iq_controller.h"
#include "events/iq/score_iq_view.h"
#include "events/ranking/iq_score_controller.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/scene_name.h"
#include "shell/widgets/item_show_farme_controller.h"
#include "store/ads/admob_ads.h"
#include "store/shop/shop_box.h"
#include "store/suggestions/sugget_buy_item_controller.h"
#include "store/suggestions/sugget_buyer_in_game.h"

namespace pelmora {
namespace {

void BuildScene() {
  Node& root = Node::MakeRoot("GamePlayController");
  auto& play = root.Add<GamePlayController>();
  play.playerContain = root.Add<PlayerContain>();

  MakeBackdrop(UseProfile::CurrentLevelPlay());
  const BarParts bar = MakeBar();
  const HudParts hud = MakeHud(bar);
  GameLevelScene& board = MakeBoard(bar, hud);
  play.gameScene = hud.gameScene;
  // The campaign owner is made as an argument, so it exists before the manager that reports to it.
  play.currentLevel = board.GetNode().Add<GameLevelManager>(board, root.Add<CampaignBoardOwner>());
  // Wraps the manager, so it has to follow the line that sets currentLevel.
  play.levelInPlay = root.Add<CampaignTileLevel>(*play.currentLevel);
  auto& score = root.Add<ScoreIQController>(MakeScoreIQView(hud.root));
  auto& challenges = root.Add<ChallengeGameplayController>(root.AddChild("parentItem"));
  play.itemShowFarmeController = MakeChallengeBanners(hud.root);
  play.itemController = MakeBoosters(root, hud.root);
  MakeTutorials(play, hud.root);
  auto& ranking = root.Add<IQScoreController>();
  auto& boosterOffers = root.Add<SuggetBuyItemController>();
  auto& offers = root.Add<SuggetBuyerInGame>();
  // Init is named here, not called. The lists place the offers ahead of the level and the score,
  // ranking and challenges behind it, so a new controller must go in the list that matches what
  // its Init needs.
  play.startsBeforeLevel = {{&boosterOffers, &SuggetBuyItemController::Init}, {&offers, &SuggetBuyerInGame::Init}};
  play.startsAfterLevel = {{&score, &ScoreIQController::Init},
                           {&ranking, &IQScoreController::Init},
                           {&challenges, &ChallengeGameplayController::Init}};
  // The old banner is destroyed before the next is shown, so one does not pile up on another.
  play.showBanner = {&play, [] {
                       AdmobAds::Get().DestroyBanner();
                       AdmobAds::Get().ShowBanner();
                     }};
  play.offerAfterWin = [] { return GamePlayController::Part<SuggetBuyerInGame>()->OnEndLevel(); };
  hud.gameScene.openShop = {&hud.gameScene, [] { ShopBox::Setup(); }};
  // Comes after the tile level and the hooks, because it is handed the controller and the HUD with
  // those already filled in.
  MakeBirdLevel(play, hud);
  if (Settings::IsDeveloper()) MakeCheatPanel(hud.root);
}

}  // namespace

void RegisterGamePlayScene() { Scenes::Register(SceneName::GAME_PLAY, BuildScene); }

}  // namespace pelmora
