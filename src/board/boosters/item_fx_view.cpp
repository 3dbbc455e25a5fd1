/*
 * Plays an item's flight: it pops up while fading in, waits if told to, moves to its target,
 * reports its arrival and vanishes. The end of one stage starts the next, and the last turns the
 * node off, which frees the view for its pool.
 */
#include "board/boosters/item_fx_view.h"

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "foundation/audio/music_manager.h"
#include "foundation/profile/gift_database.h"
#include "foundation/util/time_manager.h"

namespace pelmora {
namespace {

constexpr float kPopTime = 0.3f;
constexpr float kFadeInTime = 0.5f;
constexpr float kVanishTime = 0.3f;

std::string FlightCaption(int value, bool isTime) {
  // An amount of zero or less shows no caption at all.
  if (value <= 0) return {};
  return isTime ? "+" + TimeManager::ShowTime4(value) : std::to_string(value);
}

}  // namespace

void ItemFXView::Show(GiftType typeItem, int value, const ItemFlight& flight) {
  Show(Sprite(GiftDatabase::GetIconItem(typeItem)), value, flight);
}

void ItemFXView::Show(const Sprite& iconItem, int value, const ItemFlight& flight) {
  ui.iconImg->SetSprite(iconItem);
  ui.unlimitedObj->SetActive(flight.isUnlimited);
  ui.valueTxt->SetText(FlightCaption(value, flight.isTime));
  MusicManager::PlayOneShot("booster_appear", appearSource);

  // A view from the pool may still carry tweens of an earlier flight. They are stopped first, as
  // an old fade that ends would switch the new flight off.
  ui.parentScale->KillTweens();
  ui.parentScale->SetScale(0).Tween().Scale(flight.scale, kPopTime);
  ui.canvasGruop->KillTweens();
  ui.canvasGruop->SetAlpha(0);
  // Holds its own copy of the flight, since the caller's may be gone when the fade ends. The move
  // starts after 0.5 seconds plus `timeDelay`.
  const auto fly = [this, flight] {
    if (flight.timeDelay <= 0) return MoveItem(flight);
    Routines::After(Seconds(flight.timeDelay), {this, [this, flight] { MoveItem(flight); }});
  };
  ui.canvasGruop->Tween().Fade(1, kFadeInTime).Then({this, fly});
}

void ItemFXView::MoveItem(const ItemFlight& flight) {
  KillTweens();
  const Vec2 target = flight.destinationFollow ? flight.destinationFollow->WorldPosition() : flight.posMove;
  // 25 units at a speed of 10 take 2.5 seconds. A speed of 0 gives no time rather than a division
  // by zero. A jump ignores this value and lasts `timeJump`.
  const float straightTime = flight.speedMove > 0 ? Distance(GetNode().WorldPosition(), target) / flight.speedMove : 0;
  const TweenHandle move = flight.isJump
                               ? Tween().JumpWorld(target, flight.speedMove, 1, flight.timeJump).Ease(Ease::OutSine)
                               : Tween().MoveWorld(target, straightTime).Ease(Ease::InBack);
  // The callback runs as the vanishing starts, so the item is still on screen then.
  move.Then({this, [this, actionCome = flight.actionCome] {
               Vanish();
               actionCome();
             }});
  MusicManager::PlayOneShot("whoosh", moveSource);
}

void ItemFXView::Vanish() {
  ui.parentScale->Tween().Scale(0, kVanishTime).Ease(Ease::InBack);
  ui.canvasGruop->Tween().Fade(0, kVanishTime).Then({this, [this] { SetActive(false); }});
}

}  // namespace pelmora
