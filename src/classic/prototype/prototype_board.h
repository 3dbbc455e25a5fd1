#pragma once

#include <optional>
#include <vector>

#include "engine/scene/template.h"
#include "engine/system/run_records.h"

namespace pelmora {
class CanvasGroup;
class Image;
}  // namespace pelmora

namespace pelmora::classic {

// One level of the prototype board: the pictures of its kinds, how many tiles of each, and where its placeholders
// stand on each floor, bottom floor first.
struct PrototypeLevel {
  std::vector<int> types;
  std::vector<int> amounts;
  std::vector<std::vector<Vec2>> floors;

  int Placeholders() const;
  int Tiles() const;
};

// The prototype's levels from its data file; a level that is not there is none.
std::optional<PrototypeLevel> LoadPrototypeLevel(int level);
int PrototypeLevelCount();

// Shrinks to nothing and goes, or grows in.
class ScaleTransision : public Component {
 public:
  explicit ScaleTransision(bool scaleOnEnable = true) : scaleOnEnable(scaleOnEnable) {}

  void ScaleUp(float d);
  void ScaleDown(float d);
  void Disable() { ScaleDown(1); }

 private:
  void OnEnable() override;
  Routine Grow(float d);
  Routine Shrink(float d);

  bool scaleOnEnable;
};

class LevelController;

// A tile of the prototype: tapped, it goes to the bar while nothing lies on it.
class Tile : public Component {
 public:
  Tile(Link<Node> shadow, Link<Image> icon, Link<CanvasGroup> group) : shadow(shadow), icon(icon), group(group) {}

  int tileType = 0;
  bool isClickable = true;
  bool isActive = true;
  float x = 0;
  float y = 0;

  void SetType(int type);
  void SetClickAble(bool clickable);
  // Off in the bar and on the way there, when taps pass through the tile to what lies beneath.
  void SetIsActive(bool active);

 private:
  void OnCreate() override;
  void OnTapped();

  Link<Node> shadow;
  Link<Image> icon;
  Link<CanvasGroup> group;
};

// The tiles of one floor.
class Floor : public Component {
 public:
  std::vector<Ref<Tile>> tiles;

  void SetTiles();
  int GetTilesCount() const { return static_cast<int>(tiles.size()); }
  Routine MoveLeft(float d);
  Routine MoveRight(float d);
};

// The rules of one prototype level: floors, a bar of seven and undo.
class LevelController : public Component {
 public:
  static constexpr int kBarSize = 7;
  static constexpr float kCoverReach = 75;
  static constexpr float kBarPitch = 150;

  LevelController(PrototypeLevel level, Template tile, Link<Node> bar)
      : level(std::move(level)), tile(std::move(tile)), bar(bar) {}

  void PutTileToBar(Tile& tile);
  void CheckClicked();
  bool CheckMatchTile();
  void Undo();

  const std::vector<Ref<Floor>>& Floors() const { return floors; }
  const std::vector<Ref<Tile>>& TilesInBar() const { return tilesInBar; }
  const std::vector<int>& TypeInBar() const { return typeInBar; }
  bool IsWon() const { return hasWon; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  Routine StartCoverTest();
  Routine MoveTo(Ref<Tile> tile, Vec2 target, float seconds);
  Routine RemoveMatch(std::vector<Ref<Tile>> match);
  void CloseUp();

  PrototypeLevel level;
  Template tile;
  Link<Node> bar;
  std::vector<Ref<Floor>> floors;
  std::vector<Ref<Tile>> tilesInBar = std::vector<Ref<Tile>>(kBarSize);
  std::vector<int> typeInBar;
  Vec2 UndoPos;
  Ref<Node> oldParent;
  int undoIndex = -1;
  // The tile that went into the bar last, while it is still there.
  Ref<Tile> lastInBar;
  bool hasWon = false;
};

// Loads the prototype's levels one after another, and shows its win popup.
class GameManager : public Component {
 public:
  // This run's, once one is made.
  static Ref<GameManager> Instance() { return ThisRun().instance; }
  static constexpr const char* kLevelKey = "CURREN_LEVEL";

  GameManager(Link<Node> winPopUp, Link<Node> bar, Template tile)
      : winPopUp(winPopUp), bar(bar), tile(std::move(tile)) {}

  bool isTest = false;
  int currentLevel = 1;
  int maxLevel = 20;

  void LoadLevel();
  void WinPhase();
  void NextLevel();
  Ref<LevelController> Level() const { return level; }

 private:
  struct Run {
    Ref<GameManager> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;
  Routine ShowWin(Ref<Node> won);

  Link<Node> winPopUp;
  Link<Node> bar;
  Template tile;
  Ref<LevelController> level;
};

// The prototype's pointer: a sprite that follows the pointer in place of the system's own, which it hides while it
// lives.
class MouseCustom : public Component {
 public:
  // From the pointer to the sprite's middle, in world units: the sprite's tip lies on the pointer.
  static constexpr Vec2 kOffset{0.4f, -0.4f};

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;
};

// The stored level to play, with a value out of range drawn anew as the order's wrap does.
int PrototypeLevelToPlay(std::optional<int> stored, int maxLevel);

}  // namespace pelmora::classic
