#pragma once

#include "board/board_owner.h"

namespace pelmora {

// The campaign's side of a level, tiles or birds: the profile's level, the gameplay scene's state, HUD and tutorials,
// and the goods, chests and boxes of its end.
class CampaignBoardOwner : public BoardOwner {
 public:
  int CampaignLevel() const override;
  StateGame State() const override;
  void SetState(StateGame value) override;
  void PauseForPopup() override;
  bool ResumeAfterPopup() override;

  void ShowMode(int mode) override;
  void ShowTimer(float shareLeft) override;
  std::optional<float> OnMatch() override;
  void BurstAt(Vec2 worldPosition) override;
  bool IsVibrationOn() const override;

  bool IsCoreTutorial() const override;
  bool IsChallengeTutorial() const override;
  void OnTileReleased() override;
  void OnDealt() override;
  void OnStartPlay() override;

  void OnWin(GameLevelManager& board) override;
  void OnBarFull() override;
  void OnLose(GameLevelManager& board, int type, bool isLoseExtral) override;

  void PassLevel(int stars, int hammers) override;
  std::vector<RewardRandom> ItemsMissed(int hammers, int stars) const override;
  std::optional<int> OnPairMerged() override;
  void OnBirdsLanded() override;

 private:
  // Pays for the win.
  Routine WinHandle(Ref<GameLevelManager> board);
};

}  // namespace pelmora
