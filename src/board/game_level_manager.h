#pragma once

#include <vector>

#include "board/tile_rules.h"
#include "engine/scene/node.h"

namespace pelmora {

class BoardOwner;
class GameLevelScene;
class ItemTile;
class ItemTileSlot;
struct LevelDataConfigs;

// One entry of the board. Its tile is gone once it has been matched.
struct TileData {
  Ref<ItemTile> itemTile;
  // An index into the level's kinds.
  int id = -1;
};

// The rules of a tile level: it builds the board, runs the bar and the star timer, and ends the level. Its node is the
// root of the board. Its owner, in the same scene, settles what the level is worth. The code is spread over
// game_level_manager_*.cpp by topic.
class GameLevelManager : public Component {
 public:
  using Slots = std::vector<Ref<ItemTileSlot>>;
  using Tiles = std::vector<Ref<ItemTile>>;

  static constexpr int kBarSize = 7;
  static constexpr int kMostStars = 3;
  static constexpr float timePlayRequire = 100;

  GameLevelManager(Link<GameLevelScene> scene, Link<BoardOwner> owner) : gameLevelScene(scene), owner(owner) {}

  // The level of the gameplay scene. Throws in any other scene.
  static GameLevelManager& Get();

  const Ref<GameLevelScene> gameLevelScene;
  BoardOwner& Owner() const { return *owner; }

  // The build. The level must be free of faults.
  void Init(const LevelDataConfigs& level);
  void CountLandedTile() { ++showTileCount; }
  int IdHardMode() const { return idHardMode; }
  // The tiles matched so far, of all.
  int DoneTile() const { return doneTile; }
  int TotalTile() const { return totalTile; }
  // In file order.
  const std::vector<TileData>& ListItemTileDatas() const { return listItemTileDatas; }
  // Those that have not been matched yet, wherever they are.
  Tiles ExistingTiles() const;
  Ref<ItemTile> GetNullDataItemTile() const;
  // From left to right, or from the bottom up. Ties keep their order.
  static std::vector<TileData> SortTilesByPosition(const std::vector<TileData>& tiles, bool isFirstY);
  // Leaves the last `subNum` entries where they are.
  static void Shuffle(std::vector<TileData>& list, int subNum);

  // The bar. There is no test for room: an eighth tile may still rescue a full bar.
  void AddItemSlot(ItemTile& tile, bool isTut);
  // From left to right.
  const Slots& ListItemSlots() const { return listItemSlots; }
  int MaxSlot() const { return maxSlot; }
  bool CheckSlotHaveOneItem() const { return listItemSlots.size() == 1; }
  bool IsItemTileMoveToSlot() const { return std::ssize(listItemSlots) < maxSlot; }

  // The star timer. It grades the level and never ends it.
  float TimeLeft() const { return timePlayRequire - timePlayLevel; }
  int Star() const { return star; }
  int StarWin() const { return starWin; }
  bool IsStartCountdown() const { return isStartCountdown; }
  void SetStartCountdown(bool value) { isStartCountdown = value; }

  // Pausing works only on a level in play, and resuming only on a paused one. Resuming restarts the star timer.
  void PauseLevel(bool isPause);

  // The end. Each of the two steps runs once; a revive allows another loss.
  virtual void Win();
  // Type 0 is a full bar.
  virtual void Lose(int type, bool isLoseExtral);
  void Revive() { StartRoutine(ReviveHandle()); }
  int HammerReward() const { return idHardMode + 1; }

  // Tutorials.
  // The last three entries, in a level that has a tutorial.
  const Tiles& TutMatch3Tiles() const { return tutMatch3Tiles; }
  bool CheckIsHaveTut() const;
  bool CheckIsHaveTutChallenge() const;
  // After every release of a tile.
  void NextTileTut();
  void SetTutLayerAllTiles();
  void BlockClickTile();
  void SetDefLayerAllTiles();

  // Boosters. Each acts, or with `isUse` false only tells whether it could.
  bool SetUndo(bool isUse);
  bool SetSuggest(bool isUse);
  bool SetShuffle(bool isUse);
  bool SetCrane(bool isUse, int maxTile);
  bool AddSlotTouch(bool isUse);
  // Puts the tiles of the bar back on the board, at once.
  void SetUndoAll();
  bool IsHaveTileInFloor() const { return !FloorTiles().empty(); }
  // Meanwhile nothing else may move a tile: the magnet has already chosen its own.
  bool IsMagnetSending() const { return magnet.IsRunning(); }

 private:
  void OnFrame() override;

  void LevelSetting(const LevelDataConfigs& level);
  void ReadDataTileMap(const LevelDataConfigs& level);
  void InitTileIDList(const LevelDataConfigs& level);
  void GenerateItemData();
  Routine FloorGenerateItemTileDatas();
  void StartPlay();

  static std::vector<tile_rules::BarPlace> Places(const Slots& slots);
  int FindIndexAddItemTileSlot(const ItemTile& tile) const;
  void SetMoveItemSlot_Finished(ItemTile& tile);
  Slots FindMatch3_ItemTile_Slots(const ItemTile& tile);
  Routine IE_Merge(Slots match);
  void RemoveSlot(ItemTileSlot& slot, bool isMid);
  void RewardCombo();
  void SetGlowSlot();
  void SetListItemSlot_ResetPosition();
  void SetListItemSlot_ResetPosition_Now();
  Routine CloseUpBarAfter(float delay);

  void GiveTimeBack(float percent);

  Routine CheckGameOver_IEnumerator();
  bool CheckGameOver() const;
  Routine SetGameOver();
  Routine CheckGameWin();
  bool CheckGameFinished() const;
  void SetGameWin();
  Routine ReviveHandle();

  void NextChallengeTut();

  const Ref<BoardOwner> owner;

  Tiles FloorTiles() const;
  void PutInCraneRow(ItemTile& tile);
  void FreeSlot(const Ref<ItemTileSlot>& slot);
  Routine SendToBar(Tiles tiles);

  int idHardMode = 0;
  std::vector<TileData> listItemTileDatas;
  // The kinds that a shuffled level has yet to deal.
  std::vector<int> tileID;
  Tiles tutMatch3Tiles;
  int showTileCount = 0;
  int totalTile = 0;
  int doneTile = 0;

  Slots listItemSlots;
  // The same places, in the order in which their tiles came.
  Slots listCheckUndo_ItemTileSlots;
  // The places that count against `maxSlot`. A triple stops counting as soon as it is found, before it has merged.
  int slotCount = 0;
  int maxSlot = kBarSize;

  float timePlayLevel = 0;
  bool isStartCountdown = false;
  TweenHandle timeBonus;
  int star = kMostStars;
  int starWin = 0;
  bool isWon = false;
  bool isLose = false;

  // By place. A place whose tile was tapped stays in the list, empty.
  Tiles craneTiles;
  // From a use of the magnet until the next merge.
  bool isSuggeting = false;
  RoutineHandle magnet;
};

}  // namespace pelmora
