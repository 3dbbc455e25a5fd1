/*
 * Holds a tile's state, its finger input and its drawing order. A tap runs from OnPointerDown to
 * OnPointerUp, which asks TakesFinger again and goes through SetTouchItemTile to LeaveForBar;
 * there the tile becomes MOVE_TO_SLOT and is handed to the level. JoinLevel has to come before
 * that, since LeaveForBar uses the level without a test.
 */
#include "board/item_tile.h"

#include "board/board_owner.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/item_tile_check_collision.h"
#include "engine/core/log.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/input/touch_area.h"
#include "platform/haptics/haptics.h"

namespace pelmora {
namespace {

constexpr float kDropHeight = 20;
constexpr int kFarthestDepth = 800;
constexpr float kUncoverDelay = 0.1f;
constexpr float kShadowFadeTime = 0.25f;
constexpr float kPressScale = 1.1f;
constexpr float kPressTime = 0.1f;
constexpr int kOrdersPerSlot = 10;
constexpr int kTutorialOrder = 3;

}  // namespace

void ItemTile::JoinLevel(GameLevelManager& board) { level = board; }

void ItemTile::OnCreate() {
  SetTouch_Avaiable(true);
  // The cover test stays off until Land switches it on, so overlaps met during the drop do not
  // count.
  ui.itemTileCheckCollision->SetActive(false);
}

void ItemTile::InitTile(int indexShow, int indexOnMap, int floor, Vec2 position, int order, const ItemData* data) {
  indexShowTile = indexShow;
  floorIndex = floor;
  posTile = position;
  sortingOrder = order;
  // Later tiles get a smaller depth: index 0 lies at 800, index 30 at 770.
  pZ = static_cast<float>(kFarthestDepth - indexOnMap);
  SetItemDataAgain(data);
  GetNode().SetPosition(posTile * TILE_SIZE + Vec2(0, kDropHeight)).SetDepth(pZ);
  SetOrderLayer_Floor();
  SetLayer_Floor();
}

void ItemTile::SetItemDataAgain(const ItemData* data) {
  itemData = data;
  ShowIcon();
}

void ItemTile::ShowIcon() {
  if (itemData) ui.icon->SetSprite(itemData->Icon());
}

bool ItemTile::GetTouch_Avaiable() const { return ui.touchCollider2D->IsEnabled(); }
void ItemTile::SetTouch_Avaiable(bool isAvailable) { ui.touchCollider2D->SetEnabled(isAvailable); }

Routine ItemTile::SetTouch_Avaiable_IEnumerator() {
  co_await Seconds(kUncoverDelay);
  // Meanwhile it may have left for the bar, or been covered again.
  if (itemTileState != State::FLOOR || ui.itemTileCheckCollision->IsCovered()) co_return;
  SetTouch_Avaiable(true);
  SetShadow_Avaiable(false);
}

void ItemTile::SetShadow_Avaiable(bool isShown) {
  // The shadow is built inactive and clear, so it has to be switched on before it can fade in. A
  // fade out leaves it active with alpha 0.
  if (isShown) ui.shadow->SetActive(true);
  ui.shadow->KillTweens();
  ui.shadow->Tween().Fade(isShown ? 1 : 0, kShadowFadeTime);
}

void ItemTile::SetTouchItemTile(bool isTut) {
  if (itemTileState != State::FLOOR) return;
  // A tile's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("SetTouchItemTile");
  LeaveForBar(isTut);
}

// Has no state test of its own. SetTouchItemTile makes one, so a second tap finds MOVE_TO_SLOT and
// stops; SetItemTileSuggest makes none, and a repeated call would give the level the same tile
// twice.
void ItemTile::LeaveForBar(bool isTut) {
  ui.itemTileCheckCollision->SetActive(false);
  if (!isTut) SetLayer_Move();
  SetTouch_Avaiable(false);
  SetShadow_Avaiable(false);
  itemTileState = State::MOVE_TO_SLOT;
  isInCrane = false;

  level->gameLevelScene->SparkleAt(GetNode().WorldPosition());
  // Comes last, so that the level receives a tile that neither the finger nor the cover test can
  // change any more.
  level->AddItemSlot(*this, isTut);
}

bool ItemTile::TakesFinger() const {
  // Asked on press and again on release, because a cover, a tutorial or the magnet may step in
  // between. The level is tested before it is used, so a tile without one ignores the finger.
  return GetTouch_Avaiable() && !isTutting && level && level->Owner().IsPlaying() && !level->IsMagnetSending();
}

void ItemTile::OnPointerDown(const Pointer&) {
  if (!TakesFinger()) return;
  isMouseDown = true;
  ScalePress(kPressScale);
  Log::Debug("Pressed tile {}", GetNode().Name());
}

void ItemTile::OnPointerUp(const Pointer&) {
  // The press is undone before the test below, so a tile that was locked while held still shrinks
  // back, but goes nowhere.
  const bool wasPressed = std::exchange(isMouseDown, false);
  if (wasPressed) ScalePress(1);
  if (!TakesFinger()) return;

  level->Owner().PlayBoardSound("tile_pick");
  if (level->Owner().IsVibrationOn()) Haptics::Get().Play(HapticKind::Selection);
  if (wasPressed) SetTouchItemTile(false);
  level->NextTileTut();
}

void ItemTile::OnFrame() {
  // The exchange stores this frame's touch and yields the last frame's, so the block runs only on
  // the frame in which the finger lifts. A hovering tile then returns to its floor even without a
  // pointer-up of its own.
  const bool wasTouching = std::exchange(isCheckTouchCount, Input::IsDown());
  if (wasTouching && !isCheckTouchCount && GetSorting().layer == Layer::Hover) {
    SetLayer_Floor();
    ScalePress(1);
  }
}

void ItemTile::ScalePress(float scale) {
  ui.objGroup->KillTweens();
  ui.objGroup->Tween().Scale(scale, kPressTime).Ease(Ease::Linear);
}

const Sorting& ItemTile::GetSorting() const { return ui.sorting->GetSorting(); }

void ItemTile::SetLayer_Floor() {
  // Forgetting the press here means that a later release finds wasPressed false and does not send
  // the tile to the bar.
  if (std::exchange(isMouseDown, false)) ScalePress(1);
  ui.sorting->SetLayer(FloorLayer(floorIndex));
}

void ItemTile::SetOrderLayer_Floor() { ui.sorting->SetOrder(sortingOrder); }
void ItemTile::SetLayer_Move() { ui.sorting->SetLayer(Layer::Move); }
// Slot 2 gets order 20 and slot 3 order 30, which leaves a gap between neighbours.
void ItemTile::SetOrderLayer_Move(int indexSlot) { ui.sorting->SetOrder(kOrdersPerSlot * indexSlot); }
void ItemTile::SetLayer_Crane(int order) { ui.sorting->SetSorting({Layer::Crane, order}); }
void ItemTile::SetLayer_Hover() { ui.sorting->SetLayer(Layer::Hover); }

void ItemTile::SetItemTileLayerTut(bool isNotSetSortingOder) {
  ui.sorting->SetLayer(Layer::Tut);
  if (!isNotSetSortingOder) ui.sorting->SetOrder(kTutorialOrder);
  isTutting = true;
}

// A tile still on the Tut layer leaves it even in flight, while one that flies on another layer
// keeps that layer.
void ItemTile::SetItemTileLayerDef() {
  isTutting = false;
  // A tile in flight would otherwise pass beneath the board.
  if (!flight.IsPlaying() || GetSorting().layer == Layer::Tut) ui.sorting->SetLayer(Layer::Default);
}

}  // namespace pelmora
