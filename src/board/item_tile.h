#pragma once

#include "board/item_data.h"
#include "engine/graphics/sorting.h"
#include "engine/input/handlers.h"
#include "engine/scene/node.h"

namespace pelmora {

class Canvas;
class GameLevelManager;
class Image;
class ItemTileCheckCollision;
class TileCollectible;
class TouchArea;

// One tile, from its drop onto the board, through the tap that sends it to the bar, to its match.
class ItemTile : public Component, public PointerHandler {
 public:
  using State = Configs::ITEMTILE_STATE;

  // The width of a place in the bar.
  static constexpr float TILE_SIZE = 1.385f;

  struct Links {
    // Everything on a tile, its collectible too, shares this one layer and order.
    Link<Canvas> sorting;
    // All that is seen. Press, match and shuffle move this, and leave the tile's own node alone.
    Link<Node> objGroup;
    Link<Image> bg;
    Link<Image> icon;
    // Dims the tile while it is covered.
    Link<Image> shadow;
    Link<TouchArea> touchCollider2D;
    Link<ItemTileCheckCollision> itemTileCheckCollision;
  };

  explicit ItemTile(const Links& ui) : ui(ui) {}

  // The board that the tile belongs to, before anything else.
  void JoinLevel(GameLevelManager& board);

  // Also lifts the tile to where its drop starts.
  void InitTile(int indexShow, int indexOnMap, int floor, Vec2 position, int order, const ItemData* data);
  void SetItemDataAgain(const ItemData* data);

  const ItemData* GetItemData() const { return itemData; }
  Configs::ITEM_TYPE Kind() const { return itemData->itemType; }
  State ItemTileState() const { return itemTileState; }
  int IndexShowTile() const { return indexShowTile; }
  int FloorIndex() const { return floorIndex; }
  Vec2 PosTile() const { return posTile; }
  Node& ObjGroup() const { return *ui.objGroup; }
  // The flight into the bar has ended.
  bool IsMoveDone() const { return isMoveDone; }
  bool IsInCrane() const { return isInCrane; }
  bool IsMerging() const { return isMerging; }
  void SetMerging() { isMerging = true; }
  // A tutorial holds the tile, which then ignores the finger.
  bool IsTutting() const { return isTutting; }
  void SetTutting(bool value) { isTutting = value; }

  // Taps and cover.
  bool GetTouch_Avaiable() const;
  void SetTouch_Avaiable(bool isAvailable);
  // After a moment, so that a double tap does not take the tile beneath as well.
  void SetTouch_Enable() { StartRoutine(SetTouch_Avaiable_IEnumerator()); }
  void SetShadow_Avaiable(bool isShown);
  // Sends a tile that lies on the board or in the crane row to the bar. A tutorial's tile keeps its layer.
  void SetTouchItemTile(bool isTut);
  // The magnet's way: it asks no questions.
  void SetItemTileSuggest() { LeaveForBar(false); }
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override;

  // Drawing order.
  const Sorting& GetSorting() const;
  void SetLayer_Floor();
  void SetOrderLayer_Floor();
  void SetLayer_Move();
  void SetOrderLayer_Move(int indexSlot);
  void ResetPosSlot(int indexSlot) { SetOrderLayer_Move(indexSlot); }
  void SetLayer_Crane(int order);
  void SetLayer_Hover();
  void SetItemTileLayerTut(bool isNotSetSortingOder);
  void SetItemTileLayerDef();

  // Motions.
  void ShowTile();
  // The tile is already a child of its place in the bar.
  void SetMoveToSlot(int indexSlot, bool isTut);
  void SetItemTile_Match3(bool isMid, Action callback);
  void SetItemTile_Shuffle(const ItemData* data);
  // `endPos` is measured from the start of the crane row.
  void SetItemTileCrane(Vec2 endPos, float depth);
  void SetItemTile_Undo() { SetTouch_Avaiable(true); }
  // Back to its place on the board, at once. The tile is already a child of its floor again.
  void SetItemTile_Undo_Now();
  void SetItemTile_Undo_Finished();

  // The live event's collectible that rides on this tile, if any.
  Ref<TileCollectible> itemChallenge;

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool TakesFinger() const;
  Routine SetTouch_Avaiable_IEnumerator();
  void LeaveForBar(bool isTut);
  void ScalePress(float scale);
  void ShowIcon();
  void Land();
  void StopMoving();

  Links ui;
  Ref<GameLevelManager> level;
  const ItemData* itemData = nullptr;
  State itemTileState = State::START;
  int indexShowTile = 0;
  int floorIndex = 0;
  Vec2 posTile;
  int sortingOrder = 0;
  float pZ = 0;

  bool isMoveDone = false;
  bool isInCrane = false;
  bool isMerging = false;
  bool isTutting = false;
  bool isMouseDown = false;
  bool isCheckTouchCount = false;

  // To the bar or to the crane row.
  TweenHandle flight;
  TweenHandle moveShuffle_Sequence;
};

}  // namespace pelmora
