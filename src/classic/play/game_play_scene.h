#pragma once

#include <optional>
#include <string>

#include "board/board_owner.h"
#include "engine/system/run_records.h"

namespace pelmora {
class GameLevelManager;
class Label;
}  // namespace pelmora

namespace pelmora::classic {

class KQUIButton;
class LosePopup2;
class PausePopup2;
class StarGroup;
class WinPopup2;

// The campaign's file that the front end's level plays: its levels go round the campaign.
int CampaignFileOf(int level);
std::string CampaignPathOf(int level);
// The level that "Play" opens: the one asked for, or else the reached level, within the front end's levels.
int LevelToPlay(std::optional<int> asked, int stored);

// Puts one level on the tile board of "Play". It lives as long as its scene.
class GamePlayManager : public Component {
 public:
  // This run's, once one is made.
  static Ref<GamePlayManager> Instance() { return ThisRun().instance; }
  struct Run {
    Ref<GamePlayManager> instance;
    // The level that the next "Play" opens; none opens the reached level.
    std::optional<int> askedLevel;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  static constexpr int kBoosterStock = 100;

  explicit GamePlayManager(Link<GameLevelManager> board) : board(board) {}

  void InitLevel();
  void LoadLevelGame();
  int Level() const { return level; }
  GameLevelManager& currentLevel() const { return *board; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { LoadLevelGame(); }

  Link<GameLevelManager> board;
  int level = 1;
  bool isRefused = false;
};

// The front end's game screen: its HUD, its boosters and the end of its level. It owns the board's level, so that
// a win or a loss goes to the front end's popups and keys alone.
class GamePlayScene : public BoardOwner {
 public:
  struct Links {
    Link<Label> txtLevel;
    Link<KQUIButton> btnPause;
    Link<KQUIButton> btnUndo;
    Link<KQUIButton> btnSuggest;
    Link<KQUIButton> btnShuffle;
    Link<Label> txtUndo;
    Link<Label> txtSuggest;
    Link<Label> txtShuffle;
    Link<StarGroup> starGroup;
    Link<WinPopup2> winPopup;
    Link<LosePopup2> losePopup;
    Link<PausePopup2> pausePopup;
  };

  // This run's, once one is made.
  static Ref<GamePlayScene> Instance() { return ThisRun().instance; }

  explicit GamePlayScene(const Links& ui) : ui(ui) {}

  void Init();
  void TouchUndo();
  void TouchSuggest();
  void TouchShuffle();
  void TouchPause();
  void SetGameWin();
  void SetGameLose();
  // Nothing of the play screen waits for its views to finish showing.
  void InitViews_ShowView_Finished() {}
  // A revive lets the level go on, so that a second loss is a loss again.
  void Revive();
  void ShowBoosterCounts();

  bool isRevive = false;

  int CampaignLevel() const override;
  StateGame State() const override;
  void SetState(StateGame value) override;
  void PauseForPopup() override;
  bool ResumeAfterPopup() override;
  std::optional<float> OnMatch() override;
  bool IsVibrationOn() const override { return false; }
  void OnTileReleased() override;
  void PlayBoardSound(const std::string& clip) override;
  void OnStartPlay() override;
  void OnWin(GameLevelManager& board) override;
  void OnLose(GameLevelManager& board, int type, bool isLoseExtral) override;

 private:
  struct Run {
    Ref<GamePlayScene> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override { ThisRun().instance = this; }
  void OnFirstFrame() override;
  static GameLevelManager& Board();

  Links ui;
  // The board's own state; the popups over it set the shared game state.
  StateGame boardState = StateGame::Loading;
};

}  // namespace pelmora::classic
