/*
 * Answers a board's questions and reacts to its events for the campaign, mostly by passing them to
 * the current GamePlayController and its parts. A match or merged pair feeds the score and returns
 * what the combo is worth. A win moves the profile on at once and leaves the celebration to a
 * routine, while a loss is logged and followed by a delayed revive offer. The class has no fields:
 * what it reports is read from the profile and the scene at the time of the call.
 */
#include "app/campaign_board_owner.h"

#include "board/boosters/item_controller.h"
#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "board/popups/pasue_box.h"
#include "board/tutorials/core_game_tutorials.h"
#include "board/tutorials/tutorial_fun_controller.h"
#include "engine/core/log.h"
#include "events/challenges/challenge_gameplay_controller.h"
#include "events/iq/score_iq_controller.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/saturating.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "home/story/data_user_story.h"
#include "online/context.h"
#include "services/analytics/analytics_controller.h"
#include "services/skill/skill_user_controller.h"
#include "shell/effects/fx_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/level/revive_box.h"
#include "shell/popups/level/win_box.h"
#include "store/suggestions/sugget_buyer_in_game.h"

namespace pelmora {
namespace {

constexpr float kRewardDelay = 1;
constexpr float kReviveOfferDelay = 0.45f;

// Needs the gameplay scene to be up, since the controller is used without a check. Looking it up
// on each call avoids holding on to one from an earlier level.
GamePlayController& Play() { return *GamePlayController::Instance(); }

}  // namespace

int CampaignBoardOwner::CampaignLevel() const { return UseProfile::CurrentLevel(); }
StateGame CampaignBoardOwner::State() const { return Play().State(); }
void CampaignBoardOwner::SetState(StateGame value) { Play().SetState(value); }
void CampaignBoardOwner::PauseForPopup() { Play().PauseForPopup(); }
bool CampaignBoardOwner::ResumeAfterPopup() { return Play().ResumeAfterPopup(); }

void CampaignBoardOwner::ShowMode(int mode) { Play().gameScene->SetUpUIMode(mode); }
void CampaignBoardOwner::ShowTimer(float shareLeft) { Play().gameScene->ShowTimer(shareLeft); }

// The combo is read after the score is added, so that it takes this match into account. Without a
// combo no praise is shown and the board is told of no time bonus.
std::optional<float> CampaignBoardOwner::OnMatch() {
  ScoreIQController& score = *GamePlayController::Part<ScoreIQController>();
  score.AddScore();
  const ComboData* const combo = score.GetCurrentComboData();
  if (!combo) return std::nullopt;
  Play().gameScene->ShowIconCombo(combo->iconCombo, combo->Praise());
  return combo->timeBonusPercent;
}

void CampaignBoardOwner::BurstAt(Vec2 worldPosition) {
  Node& effect = GameController::ThisRun().fXController->GetFX(FXController::TypeFX::MergeTile);
  effect.SetWorldPosition(worldPosition);
}

bool CampaignBoardOwner::IsVibrationOn() const { return UseProfile::OnVibration(); }

bool CampaignBoardOwner::IsCoreTutorial() const { return UseProfile::CurrentLevel() == TutorialGamePlay::kLevel; }

// The tutorials are asked in turn and the first that can be shown settles the answer, so the later
// ones may not be asked at all.
bool CampaignBoardOwner::IsChallengeTutorial() const {
  const GamePlayController& play = Play();
  return play.tutWeeklyChallengeController->CheckIsCanShowTut() || play.tutRoyalPassController->CheckIsCanShowTut() ||
         play.tutorialCoinController->CheckIsCanShowTut() || play.tutDiamodChallengeController->CheckIsCanShowTut();
}

// Only the core tutorial's own level moves on with a released tile; on other levels the call does
// nothing.
void CampaignBoardOwner::OnTileReleased() {
  if (IsCoreTutorial()) Play().tutCoreGameController->NextTut();
}

void CampaignBoardOwner::OnDealt() { GamePlayController::Part<ChallengeGameplayController>()->SettingItems(); }

// The tutorials are started before the state turns to Playing, and the in-game offers hear of the
// level last, when it already counts as being played.
void CampaignBoardOwner::OnStartPlay() {
  GamePlayController& play = Play();
  play.tutItemsController->OnBirdReady();
  play.tutCoreGameController->StartTut();
  play.tutItemsController->StartTut();
  GamePlayController::Part<ChallengeGameplayController>()->StartTutChallenge();
  play.SetState(StateGame::Playing);
  GamePlayController::Part<SuggetBuyerInGame>()->OnStartLevel();
}

void CampaignBoardOwner::OnWin(GameLevelManager& board) {
  GamePlayController& play = Play();
  play.SetState(StateGame::Win);
  PasueBox::DismissPauseMenus();

  // Kept before PassLevel moves the profile on, so that the log names the level just won: after a
  // win on level 12 the profile stands at 13, and 12 is logged.
  const int levelWon = UseProfile::CurrentLevel();
  PassLevel(board.StarWin(), board.HammerReward());
  StartRoutine(WinHandle(board));
  AnalyticsController::LogLevelEnd(levelWon, UnlockCondition::Normal, true);
  MusicManager::Instance()->PauseCoolDownSoundSource();
  GameController::ThisRun().skillUserController->OnLevelWon(play.itemController->IsUsedItem());
  GameController::ThisRun().skillUserController->OnWinPaid(board.StarWin());
}

// The goods are saved in the frame that moves the level on, so leaving during the celebration cannot lose them.
void CampaignBoardOwner::PassLevel(int stars, int hammers) {
  // Capping before adding one keeps the result within MAX_LEVEL. If that were 100, level 57 would
  // give min(57, 99) + 1 = 58, and level 100 would give min(100, 99) + 1 = 100.
  UseProfile::SetCurrentLevel(std::min(UseProfile::CurrentLevel(), Context::MAX_LEVEL - 1) + 1);
  UseProfile::SetCurrentLevelPlay(UseProfile::CurrentLevel());
  GamePlayController::Part<ChallengeGameplayController>()->WinLevel();
  // Saturating sums keep a very large saved total at its limit, where plain addition could
  // overflow.
  StartChestController::SetCurrentStar(SaturatingAdd(StartChestController::CurrentStar(), stars));
  LevelChestController::SetCurrentLevelChest(SaturatingAdd(LevelChestController::CurrentLevelChest(), 1));
  DataUserStory::SetCurrentHammer(SaturatingAdd(DataUserStory::CurrentHammer(), hammers));
}

// The coins and the IQ score are settled before the first wait, so only the sound and the win box
// are delayed. The star count is also read up front, while the time left is read when the box
// opens.
Routine CampaignBoardOwner::WinHandle(Ref<GameLevelManager> board) {
  const int star = board->StarWin();
  const int coins = Play().CoinReward();
  if (coins > 0) GiftDatabase::Claim(GiftType::Coin, coins, Reason::x_coin_end_level);
  // The result is carried across the wait and given to the second call, which runs just before the
  // box is set up.
  const int iqPaid = WinBox::UpdateIQScore();

  co_await Seconds(kRewardDelay);
  MusicManager::Instance()->PlayWinSound();
  WinBox::UpdateIQScore(iqPaid);
  // The cast drops the fraction, so a time left of 42.8 is passed on as 42.
  WinBox::Setup().Show(star, static_cast<int>(board->TimeLeft()));
}

// Changes just the state and closes the pause menus; the log entry, the sounds and the revive
// offer belong to OnLose.
void CampaignBoardOwner::OnBarFull() {
  Play().SetState(StateGame::Lose);
  PasueBox::DismissPauseMenus();
}

void CampaignBoardOwner::OnLose(GameLevelManager& board, int type, bool isLoseExtral) {
  AnalyticsController::LogLevelEnd(UseProfile::CurrentLevel(), UnlockCondition::Normal, false);
  MusicManager::Instance()->PauseCoolDownSoundSource();
  MusicManager::Instance()->PlayLoseSound();
  // Runs after OnLose has returned, so it copies type and the flag and holds the board through a
  // Ref, not through the reference parameter. The missed items and the progress text are worked
  // out when the box opens: 30 tiles done of 90 reads "30/90".
  const auto offerRevive = [board = Ref(board), type, isLoseExtral] {
    ReviveBox::Setup().Show(type, board->Owner().ItemsMissed(board->HammerReward(), board->Star()), isLoseExtral,
                            fmt::format("{}/{}", board->DoneTile(), board->TotalTile()));
  };
  Routines::After(Seconds(kReviveOfferDelay), {board, offerRevive});
}

// The stars are those that the level stands at, as the win box would count them.
std::vector<RewardRandom> CampaignBoardOwner::ItemsMissed(int hammers, int stars) const {
  // These three entries are listed even when an amount is zero; the challenge items still pending
  // follow them.
  std::vector<RewardRandom> missed{
      {GiftType::Health, 1}, {GiftType::StarCampain, stars}, {GiftType::HammerStory, hammers}};
  const auto pending = GamePlayController::Part<ChallengeGameplayController>()->PendingItems();
  missed.insert(missed.end(), pending.begin(), pending.end());
  return missed;
}

// Scores a pair as OnMatch scores a match, but hands back the combo's score in place of a time
// bonus and shows no combo icon.
std::optional<int> CampaignBoardOwner::OnPairMerged() {
  ScoreIQController& score = *GamePlayController::Part<ScoreIQController>();
  score.AddScore();
  const ComboData* const combo = score.GetCurrentComboData();
  if (!combo) return std::nullopt;
  return combo->score;
}

void CampaignBoardOwner::OnBirdsLanded() { GamePlayController::Part<ChallengeGameplayController>()->SpawnItems(); }

}  // namespace pelmora
