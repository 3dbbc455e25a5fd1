#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/state_game.h"
#include "engine/scene/node.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

class GameLevelManager;

// Whoever puts a tile board on screen: it tells which level is played, keeps the state of play, shows the board's
// figures on its own HUD and settles the level's end. The board itself stores nothing but the piggy bank.
// NOLINTBEGIN(readability-named-parameter): the defaults ignore what they are told.
class BoardOwner : public Component {
 public:
  // The campaign's number of the level on the board: it says whether the file's kinds are dealt anew.
  virtual int CampaignLevel() const = 0;

  virtual StateGame State() const = 0;
  bool IsPlaying() const { return State() == StateGame::Playing; }
  virtual void SetState(StateGame value) = 0;
  // Only from `Playing`.
  virtual void PauseForPopup() = 0;
  // Only from `Pause`; true when play goes on.
  virtual bool ResumeAfterPopup() = 0;

  // The HUD: a level's difficulty, and the share of its star timer left, from 1 down to 0.
  virtual void ShowMode(int) {}
  virtual void ShowTimer(float) {}
  // After each three that leaves the bar: the part of the star timer that it gives back, in percent, if any.
  virtual std::optional<float> OnMatch() = 0;
  // Where such a three bursts.
  virtual void BurstAt(Vec2) {}
  virtual bool IsVibrationOn() const = 0;
  // The board's sounds, by their clip names: "deal", "tile_pick", "tile_land", "merge", "warning", "denied" and
  // "revive". The campaign plays them as named.
  virtual void PlayBoardSound(const std::string& clip);

  // Tutorials, and what live events put on the tiles.
  virtual bool IsCoreTutorial() const { return false; }
  virtual bool IsChallengeTutorial() const { return false; }
  // After every release of a tile that took the finger.
  virtual void OnTileReleased() {}
  // Once every tile has its kind, before the deal.
  virtual void OnDealt() {}
  // Once the last tile has landed.
  virtual void OnStartPlay() { SetState(StateGame::Playing); }

  // The end. The board calls each once; after a revive it may lose again.
  virtual void OnWin(GameLevelManager&) = 0;
  // The bar is full: play stops at once, and the loss follows once the bar has shaken.
  virtual void OnBarFull() { SetState(StateGame::Lose); }
  // Type 0 is a full bar.
  virtual void OnLose(GameLevelManager&, int type, bool isLoseExtral) = 0;

  // The front end pays for its ends in its own keys and has no bird level, so by default the rest do nothing.
  // A won level moves the campaign on and pays its stars and hammers, with what the live events collected.
  virtual void PassLevel(int, int) {}
  // What the player gives up by leaving the level now, with the hammers and the stars that a win would pay.
  virtual std::vector<RewardRandom> ItemsMissed(int, int) const { return {}; }

  // The bird level, which takes the board's place with the bird line on, reaches the campaign through these too.
  // A pair has merged: the combo chain moves on; the points of the step that it reached, if it runs.
  virtual std::optional<int> OnPairMerged() { return std::nullopt; }
  // Every bird has landed: the live events put out their collectibles.
  virtual void OnBirdsLanded() {}
};
// NOLINTEND(readability-named-parameter)

}  // namespace pelmora
