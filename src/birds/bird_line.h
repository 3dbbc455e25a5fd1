#pragma once

#include <string>

#include "engine/system/run_records.h"

namespace pelmora {

class GamePlayController;
class Node;
struct HudParts;

// The line of bird-pair levels, which the main game's flow never starts: with the launch option on, every level is
// played as a bird level.
// The kinds of bird that the art provides; a level file names them by 0 to this less one.
inline constexpr int kBirdKinds = 10;
// The resource path of the template of a kind of bird.
std::string BirdTemplatePath(int kind);

class BirdLine {
 public:
  static bool IsOn() { return ThisRun().isOn; }
  static void SetOn(bool value) { ThisRun().isOn = value; }

 private:
  // Whether this run plays its levels as bird levels.
  struct Run {
    bool isOn = false;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

// Puts the bird level into the gameplay scene: with the line on, its garden, house and boosters as well.
void MakeBirdLevel(GamePlayController& play, const HudParts& hud);
// The lessons of the bird line, in place of the tile road's obstacle lessons.
void MakeBirdTutorials(GamePlayController& play, Node& hud);

}  // namespace pelmora
