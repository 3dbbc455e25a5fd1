#pragma once

#include <vector>

#include "board/board_owner.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

// The campaign's side of a tile level: the profile's level, the gameplay scene's state, HUD and tutorials, and the
// goods, chests and boxes of its end.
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

  // What the player gives up by leaving the board now.
  static std::vector<RewardRandom> ItemsMissed(const GameLevelManager& board);

 private:
  // Pays for the win.
  Routine WinHandle(Ref<GameLevelManager> board);
};

}  // namespace pelmora
