#pragma once

#include "board/level_in_play.h"

namespace pelmora {

class GameLevelManager;

// The campaign's tile board as the level in play: it builds the board from the campaign's level file, and tells the
// popups what its win pays.
class CampaignTileLevel : public LevelInPlay {
 public:
  explicit CampaignTileLevel(Link<GameLevelManager> board) : board(board) {}

  void Start() override;
  void PauseLevel(bool isPause) override;
  void Revive() override;
  // The bar sends its tiles back through its own booster, so the button has nothing more to do here.
  void SendBack() override {}

  int HammerReward() const override;
  int CoinReward() const override;
  int IdHardMode() const override;
  int StarWin() const override;
  std::vector<RewardRandom> ItemsMissed() const override;

 private:
  // A file that cannot be played leads home.
  void RefuseLevel();

  Ref<GameLevelManager> board;
};

}  // namespace pelmora
