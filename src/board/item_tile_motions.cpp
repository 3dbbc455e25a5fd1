/*
 * Runs the motions of a tile: drop, flight to the bar, match, shuffle, crane row and undo. A
 * journey sets the state it leads to only when it ends, in its last callback. That is why
 * SetMoveToSlot, SetItemTileCrane and SetItemTile_Undo_Now begin with StopMoving: an older journey
 * could otherwise finish later and overwrite the newer state.
 */
#include "board/board_owner.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/item_tile.h"
#include "board/item_tile_check_collision.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/image.h"

namespace pelmora {
namespace {

constexpr float kDropSpeed = 20;

constexpr float kFlightSpeed = 37.5f;
constexpr float kFlightTilt = 25;
constexpr float kWobbleTilt = 5;
constexpr float kWobbleTime = 0.05f;

constexpr float kMiddleSwell = 1.25f;
constexpr float kOuterSwell = 1.05f;
constexpr float kSwellTime = 0.2f;
constexpr float kFaceFadeTime = 0.15f;
constexpr float kIconFadeTime = 0.3f;

constexpr float kShuffleOutTime = 0.1f;
constexpr float kShuffleInTime = 0.2f;
constexpr float kLeastShuffleTilt = 10;
constexpr float kMostShuffleTilt = 15;

constexpr float kCraneScale = 0.95f;
constexpr float kCraneScaleTime = 0.2f;
constexpr float kCraneMoveTime = 0.3f;

// Falls a hair too far, and springs back.
float CurveShowTile(float progress) {
  constexpr float kSpring = 0.7f;
  // At progress 0.8, left is 0.2 and the result is 1 - 0.04 * (0.34 - 0.7) = 1.0144, a little past
  // the target. The overshoot starts once left drops below 0.7 / 1.7, about 0.41.
  const float left = 1 - progress;
  return 1 - left * left * ((kSpring + 1) * left - kSpring);
}

}  // namespace

void ItemTile::ShowTile() {
  itemTileState = State::START_TO_FLOOR;
  const float seconds = Distance(GetNode().Position(), posTile) / kDropSpeed;
  Tween().Move(posTile, seconds).Ease(CurveShowTile).Then({this, &ItemTile::Land});
}

void ItemTile::Land() {
  // Has to be set before the cover test goes on, because that test ignores overlaps in any other
  // state.
  itemTileState = State::FLOOR;
  level->CountLandedTile();
  ui.itemTileCheckCollision->SetActive(true);
}

void ItemTile::StopMoving() {
  flight.Kill();
  KillTweens();
}

void ItemTile::SetMoveToSlot(int indexSlot, bool isTut) {
  StopMoving();
  if (!isTut) {
    // A tile's trace lines read as they always have, odd as some look, since searches of old logs look for them.
    Log::Debug("SetMoveToSlot isTut false");
    SetOrderLayer_Move(indexSlot);
  }
  // The tile is already a child of its slot, and the target is the slot's origin, so the length of
  // its position is the way to go. At constant speed 7.5 units take 0.2 seconds.
  const float distance = GetNode().Position().Length();
  Log::Debug("dis = {}", distance);
  const float seconds = distance / kFlightSpeed;
  // A tile to the left of its slot starts tilted by 25 and one to the right, or level with it, by
  // -25. It turns upright on the way, and the wobble then leans to the opposite side.
  const float side = GetNode().Position().x < 0 ? 1 : -1;
  GetNode().SetRotation(side * kFlightTilt).SetDepth(0);

  // A press may still be scaling the face and would fight the scale tween below.
  ui.objGroup->KillTweens();
  // The joined tweens all last as long as the flight. The sound comes on arrival, then the wobble
  // takes two loops of 0.05 seconds, so isMoveDone turns true about 0.1 seconds after the sound.
  flight = Sequence(this)
               .Append(ui.objGroup->Tween().Scale(1, seconds))
               .Join(Tween().Scale(1, seconds))
               .Join(Tween().Move({}, seconds))
               .Join(Tween().Turn(0, seconds))
               .Call({this, [this] { level->Owner().PlayBoardSound("tile_land"); }})
               .Append(Tween().Turn(-side * kWobbleTilt, kWobbleTime).Loops(2, Loop::Yoyo))
               .Then({this, [this] {
                        itemTileState = State::SLOT;
                        isMoveDone = true;
                      }});
}

void ItemTile::SetItemTile_Match3(bool isMid, Action callback) {
  const auto burst = [this] { level->Owner().BurstAt(GetNode().WorldPosition()); };
  // The burst comes as the swell ends, at 0.2 seconds, but the callback waits for the icon's fade,
  // at 0.3. ItemTileSlot destroys the slot in that callback, so the tile must not be used
  // afterwards.
  Sequence(this)
      .Append(ui.objGroup->Tween().Scale(isMid ? kMiddleSwell : kOuterSwell, kSwellTime))
      .Join(ui.bg->Tween().Fade(0, kFaceFadeTime))
      .Join(ui.icon->Tween().Fade(0, kIconFadeTime))
      .CallAt(kSwellTime, {this, burst})
      .Then(std::move(callback));
}

void ItemTile::SetItemTile_Shuffle(const ItemData* data) {
  // The new kind counts at once, while the old picture stays until the face has shrunk to nothing.
  // ShowIcon reads itemData at that moment.
  itemData = data;
  const NodeTweener face = ui.objGroup->Tween();
  // Two shuffles at once would both scale and turn the face.
  moveShuffle_Sequence.Kill();
  moveShuffle_Sequence = Sequence(this)
                             .Append(face.Scale(0, kShuffleOutTime))
                             .Join(face.Turn(Random::Range(kLeastShuffleTilt, kMostShuffleTilt), kShuffleOutTime))
                             .Call({this, &ItemTile::ShowIcon})
                             .Append(face.Scale(1, kShuffleInTime).Ease(Ease::InQuad))
                             .Join(face.Turn(0, kShuffleInTime).Ease(Ease::InQuad))
                             .Then({this, [this] {
                                      // A tile that has left for the bar or the crane row during
                                      // the shuffle keeps the layer it was given there.
                                      if (itemTileState == State::FLOOR && !isInCrane) SetLayer_Floor();
                                    }});
}

void ItemTile::SetItemTileCrane(Vec2 endPos, float depth) {
  const GameLevelScene& board = *level->gameLevelScene;
  StopMoving();
  GetNode().SetParent(&board.CraneGroup());
  GetNode().SetDepth(depth);
  // With the test off, tiles of higher floors can no longer lock this one.
  ui.itemTileCheckCollision->SetActive(false);
  isInCrane = true;
  isMoveDone = false;
  // The move outlasts the scaling, so the state turns to FLOOR after 0.3 seconds. That lets
  // SetTouchItemTile accept the tile again, and isInCrane tells it from one on the board.
  flight = Sequence(this)
               .Append(Tween().Scale(kCraneScale, kCraneScaleTime).Ease(Ease::InQuad))
               .Join(Tween().Move(endPos + board.CraneStart().Position(), kCraneMoveTime))
               .Then({this, [this] { itemTileState = State::FLOOR; }});
}

void ItemTile::SetItemTile_Undo_Now() {
  StopMoving();
  GetNode().SetPosition(posTile).SetScale(1).SetRotation(0).SetDepth(pZ);
  // Set before SetItemTile_Undo_Finished switches the cover test on, which counts only for a tile
  // in this state.
  itemTileState = State::FLOOR;
  isMoveDone = false;
  SetItemTile_Undo_Finished();
}

void ItemTile::SetItemTile_Undo_Finished() {
  // Touch opens first and the cover test goes on last, so that an overlap it reports can lock the
  // tile again.
  SetTouch_Avaiable(true);
  SetOrderLayer_Floor();
  SetLayer_Floor();
  ui.itemTileCheckCollision->SetActive(true);
}

}  // namespace pelmora
