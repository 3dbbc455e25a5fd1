#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace pelmora {
class Label;
struct LevelDataConfigs;
}  // namespace pelmora

namespace pelmora::classic {

// NOLINTBEGIN(readability-identifier-naming): the front end's established names, listed in docs/glossary.md.

class ClassicBoard;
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

// Puts one level on the board of "Play". It lives as long as its scene.
class GamePlayManager : public Component {
 public:
  static inline Ref<GamePlayManager> instance;
  // The level that the next "Play" opens; none opens the reached level.
  static inline std::optional<int> askedLevel;

  static constexpr int kBoosterStock = 100;

  explicit GamePlayManager(Link<ClassicBoard> board) : board(board) {}

  void InitLevel();
  void LoadLevelGame();
  int Level() const { return level; }
  ClassicBoard& currentLevel() const { return *board; }

 private:
  void OnCreate() override;

  Link<ClassicBoard> board;
  int level = 1;
};

// The front end's game screen: its HUD, its boosters and the end of its level.
class GamePlayScene : public Component {
 public:
  struct Links {
    Link<ClassicBoard> board;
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

  static inline Ref<GamePlayScene> instance;

  explicit GamePlayScene(const Links& ui) : ui(ui) {}

  void Init();
  void TouchUndo();
  void TouchSuggest();
  void TouchShuffle();
  void TouchPause();
  void SetGameWin();
  void SetGameLose();
  void InitViews_ShowView_Finished() {}
  // A revive lets the level go on, so that a second loss is a loss again.
  void Revive();
  void ShowBoosterCounts();

  bool isRevive = false;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void StartPlay();

  Links ui;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace pelmora::classic
