/*
 * Runs the popup of a won level, from the stars to the next scene. Setup obtains and shows the box
 * and dresses it for the level's difficulty; Show(star, time) then starts the stars and fills the
 * reward row. Init wires the buttons and decides whether the coin multiplier takes the place of
 * the Next button at first. The results come from the current run's level, and both ways out pass
 * through the same interstitial step before a scene loads.
 */
#include "shell/popups/level/win_box.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "foundation/profile/reward_random.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/ads_placement.h"
#include "foundation/util/keys/path_popups.h"
#include "foundation/util/keys/scene_name.h"
#include "foundation/util/saturating.h"
#include "services/segments/segment_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/level/item_you_miss_ui.h"
#include "shell/popups/level/level_adverts.h"
#include "shell/popups/level/star_win_obj.h"
#include "shell/popups/level/x_coin_win_game.h"

namespace pelmora {
namespace {

constexpr float kStarSpacing = 0.2f;
constexpr float kLongestOfferSpacing = 1e6f;
constexpr int kHard = 1;
constexpr int kLegendary = 2;

// Counts this win towards the offer's spacing, whatever the answer.
bool IsMultiplierDue() {
  const auto offer = CurrentSegment().saleVideoData.GetSaleConfig(TypePackVideo::VideoXCoinWinGame);
  // A missing value means a spacing of 1. The upper bound keeps the cast to int below in range,
  // since converting a float too large for int is undefined.
  const float spacing = std::clamp(offer->Extra(0).value_or(1), 0.0f, kLongestOfferSpacing);
  // CountWin has to stay first: after a false IsActive, && would skip it and this win would not be
  // counted.
  return XCoinWinGame::CountWin(static_cast<int>(spacing)) && offer->IsActive() &&
         UseProfile::CurrentLevel() > offer->level_unlock;
}

std::vector<RewardRandom> ClaimedItems(int star) {
  const GameController::Run::Level& level = GameController::ThisRun().level;
  std::vector<RewardRandom> items{{GiftType::StarCampain, star}, {GiftType::HammerStory, level.hammersWon()}};
  const std::vector<RewardRandom> collected = level.itemsCollected();
  items.insert(items.end(), collected.begin(), collected.end());
  return items;
}

void AfterNextLevelAdvert(Action next) {
  AfterInterstitial(InterstitialRules().showBeforeLevel, AdsPlacement::Interstitials::NEXT_LEVEL_CAMPAIN,
                    std::move(next));
}

}  // namespace

WinBox& WinBox::Setup() {
  auto& box = ObtainBox<WinBox>(PathPopups::WIN_BOX);
  box.Show();
  box.InitState();
  return box;
}

void WinBox::Init() {
  for (const Ref<StarWinObj>& star : ui.stars) star->Init();
  ui.nextBtn->clicked.Listen({this, &WinBox::OnClickNextLevel});
  ui.exitBtn->clicked.Listen({this, &WinBox::OnClickClose});
  ui.xCoinWinGame->Init();

  // The box shows only the coins that the win pays, and offers to multiply only those.
  const int coins = GameController::ThisRun().level.coinsWon();
  // IsMultiplierDue comes before the coin test for the same reason: a win without coins still
  // counts towards the spacing.
  const bool isHasVideoXCoin = IsMultiplierDue() && coins > 0;
  ui.coinRewardEndLevelObj->SetActive(coins > 0);
  ui.nextBtn->SetActive(!isHasVideoXCoin);
  ui.xCoinWinGame->SetActiveBody(isHasVideoXCoin);
  if (!isHasVideoXCoin) return;
  // The arrow waits until the box has finished appearing. Next is hidden until then, and the first
  // callback brings it back; the second goes on to the next level directly.
  OnAppearDone = {this, [this, coins] {
                    ui.xCoinWinGame->StartArrow(coins, {this, [this] { ui.nextBtn->SetActive(true); }},
                                                {this, &WinBox::OnClickNextLevel});
                  }};
}

void WinBox::InitState() {
  MoveUpCompleteContent();
  const int mode = GameController::ThisRun().level.hardMode();
  // Any mode other than the two named ones gets the normal frame, so exactly one frame is active.
  ui.farmeNormalMode->SetActive(mode != kHard && mode != kLegendary);
  ui.farmeHardMode->SetActive(mode == kHard);
  ui.farmeLengedaryMode->SetActive(mode == kLegendary);
  ui.hardModeTag->SetActive(mode == kHard);
  ui.legendaryModeTag->SetActive(mode == kLegendary);
  ShowCollapsibleBanner(true);
}

void WinBox::Show(int star, int /*time*/) {
  isShowInterOnClose = false;
  StartRoutine(ShowStars(star));
  if (GameController::ThisRun().level.startIqScorePass(*ui.iqScorePass)) MoveDownCompleteContent();
  ui.itemsClaimParentObj->Show(ClaimedItems(star));
}

Routine WinBox::ShowStars(int star) {
  // Stops at the number of stars the view supplied, so a larger count cannot index past the end.
  for (int i = 0; i < star && i < std::ssize(ui.stars); ++i) {
    ui.stars[i]->ShowStar();
    co_await Seconds(kStarSpacing);
  }
}

int WinBox::UpdateIQScore(int paid) {
  const CoreGameData::LevelConfig& config = CurrentSegment().coreGameData.config->levelConfig;
  const GameController::Run::Level& level = GameController::ThisRun().level;
  const int stars = level.starsWon();
  const int bonus = stars == 1 ? config.bonusIQ1Star : stars == 2 ? config.bonusIQ2Star : config.bonusIQ3Star;
  const int earned = SaturatingAdd(bonus, level.iqScored());
  // Only the difference is added. With a bonus of 10 and 5 scored, a first call with paid = 0 adds
  // 15 and returns 15; if the score has grown to 8, a call with paid = 15 adds 3 and returns 18.
  if (earned != paid) UseProfile::SetIQScore(SaturatingAdd(UseProfile::IQScore(), earned - paid));
  return earned;
}

// The content stays where it is at these two steps of the box, which only leave a trace.
void WinBox::MoveUpCompleteContent() { Log::Debug("Move UP"); }

void WinBox::MoveDownCompleteContent() { Log::Debug("Move Down"); }

void WinBox::OnClickNextLevel() {
  // The steps are built from last to first: the box closes, endLevel runs, then the advert, then
  // the scene loads. goOn is captured by value because it is used after this method has returned.
  const Action goOn{this, [this] { AfterNextLevelAdvert({this, &WinBox::LoadNextScene}); }};
  WaitCloseDoneToStartAction({this, [goOn] { GameController::ThisRun().level.endLevel(goOn); }});
  ShowCollapsibleBanner(false);
}

void WinBox::LoadNextScene() {
  GameController& game = *GameController::Instance();
  const bool goesHome =
      CurrentSegment().coreGameData.config->loadGameConfig.isComeHomeWhenEndLevel || game.CheckHomeIsHasReward();
  game.LoadScene(goesHome ? SceneName::HOME_SCENE : SceneName::GAME_PLAY);
}

void WinBox::OnClickClose() {
  // Unlike on the way to the next level, the advert comes first here and the box closes after it.
  AfterNextLevelAdvert({this, [this] {
                          Close();
                          GameController::Instance()->LoadScene(SceneName::HOME_SCENE);
                        }});
  ShowCollapsibleBanner(false);
}

}  // namespace pelmora
