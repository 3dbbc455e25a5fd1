/*
 * Shows a gained item, an amount or a line of text that pops up, then floats away or flies to a
 * target. Each Set method clears what the last use left through Reset, fills in the parts it needs
 * and starts with PopIn, whose end starts the movement. FloatUp and the two flights share Travel,
 * and at the end FreeAndRun hides the node for reuse. The caller must place the node before
 * calling a Set method, since the path and the follow offset are measured from there.
 */
#include "shell/effects/money_effect.h"

#include <string>

#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "foundation/profile/gift_database.h"
#include "foundation/util/time_manager.h"

namespace pelmora {
namespace {

constexpr float kPiecePopTime = 0.3f;
constexpr float kStraightFlightTime = 0.5f;
constexpr Vec2 kUp{0, 1};

// A negative value keeps its own minus sign, even for an unlimited item. Otherwise an unlimited
// item's value is shown as a time, and a plain 50 becomes "+50".
std::string SignedAmount(int value, bool isUnlimited) {
  if (value < 0) return std::to_string(value);
  return isUnlimited ? TimeManager::ShowTime4(value) : "+" + std::to_string(value);
}

}  // namespace

// The timing of one way of floating up.
struct MoneyEffect::Rise {
  float startScale;
  float popTime;
  float height;
  float riseTime;
  float fadeTime;
  bool fadesAfterRising = false;
};

void MoneyEffect::SetMoveFlyUp(GiftType itemType, int value, Color colorText, const FlyOptions& options) {
  Reset(TypeMoveEffect::FlyUp, options);
  ShowAmount(itemType, value, colorText, options.isUnlimitedItem);
  // The fade runs alongside the climb and the node is freed when the climb ends, so fadeTime must
  // not exceed riseTime or the fade would be cut short.
  FloatUp({.startScale = 0, .popTime = 0.3f, .height = 250, .riseTime = 3, .fadeTime = 3});
}

void MoneyEffect::SetMoveFlyUpCoinPlayer(GiftType itemType, int value, Color colorText, const FlyOptions& options) {
  Reset(TypeMoveEffect::FlyUp, options);
  ShowAmount(itemType, value, colorText, options.isUnlimitedItem);
  // A startScale of 1 makes the pop a mere pause of 0.1 seconds. With the climb and the fade after
  // it, the whole takes 1.2 seconds.
  FloatUp({.startScale = 1, .popTime = 0.1f, .height = 65, .riseTime = 1, .fadeTime = 0.1f, .fadesAfterRising = true});
}

void MoneyEffect::SetMoveTextFlyUp(std::string_view value, Color colorText, const FlyOptions& options) {
  Reset(TypeMoveEffect::FlyUp, options);
  ShowText(value, colorText);
  FloatUp(
      {.startScale = 0, .popTime = 0.2f, .height = 180, .riseTime = 1.6f, .fadeTime = 0.6f, .fadesAfterRising = true});
}

void MoneyEffect::SetMoveTextFlyUpTypePlayer(std::string_view value, Color colorText, const FlyOptions& options) {
  // A notice starts above the button that was tapped, not over its words, and rises slowly enough to be read.
  // It lies on a plate of its own, so that it reads even where it rises across another button.
  constexpr float kPlateMargin = 64;
  Reset(TypeMoveEffect::FlyUp, options);
  ShowText(value, colorText);
  Node& plate = ui.textBack->GetNode();
  // The plate's width follows the text, so the text must be set first. Its height stays as built.
  plate.SetSize({ui.textContent->PreferredSize().x + kPlateMargin, plate.Size().y});
  ui.textBack->SetActive(true);
  ui.childObj->SetPosition(kUp * kNoticeLift);
  FloatUp({.startScale = 1,
           .popTime = 0.1f,
           .height = kNoticeRise,
           .riseTime = 1.6f,
           .fadeTime = 0.5f,
           .fadesAfterRising = true});
}

void MoneyEffect::SetUpMoveCome(Vec2 posCome, GiftType itemType, const Action& actionCome, const FlyOptions& options) {
  Reset(TypeMoveEffect::MoveToCome, options);
  ShowIcon(itemType, options.isUnlimitedItem);
  const auto fly = [=, this] {
    // The target is converted when the flight starts, after the pop of 0.3 seconds, so it reflects
    // the camera at that moment.
    Travel(ToOverlay(posCome), 0, kStraightFlightTime).Ease(Ease::InBack).Then(FreeAndRun(actionCome));
  };
  PopIn(0, kPiecePopTime, {this, fly});
}

void MoneyEffect::SetUpMoveComeScale(Vec2 posCome, GiftType itemType, const Action& actionCome,
                                     const FlyOptions& options, const JumpOptions& jump) {
  Reset(TypeMoveEffect::MoveToCome, options);
  ShowIcon(itemType, options.isUnlimitedItem);
  const auto shrink = [=, this] { ui.childObj->Tween().Scale(jump.minScale, jump.timeMove / 2); };
  const auto fly = [=, this] {
    // The piece grows during the first half of the flight and shrinks during the second, so both
    // scalings together last as long as the jump.
    ui.childObj->Tween().Scale(jump.maxScale, jump.timeMove / 2).Then({this, shrink});
    Travel(ToOverlay(posCome), jump.jumpPower, jump.timeMove).Ease(Ease::OutSine).Then(FreeAndRun(actionCome));
  };
  PopIn(0, kPiecePopTime, {this, fly});
}

void MoneyEffect::SetSpriteIcon(GiftType itemType) const {
  const Sprite icon = GiftDatabase::GetIconItem(itemType);
  // An item without a picture hides the icon and leaves only the text.
  ui.iconItem->SetSprite(icon).SetActive(!icon.IsEmpty());
}

Vec2 MoneyEffect::GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint) {
  constexpr float kNoLength = 0.00001f;
  const Vec2 unit = direction.Length() > kNoLength ? direction.Normalized() : Vec2();
  // For a direction of length 1 the point lies exactly `distance` away: straight up by 250 is 1
  // plus 249. A longer direction adds its extra length. A direction of almost no length gives back
  // fromPoint, since it cannot be normalized.
  return fromPoint + direction + unit * (distance - 1);
}

void MoneyEffect::OnFrame() {
  if (objectFollow) GetNode().SetLocalPosition(ToOverlay(objectFollow->WorldPosition()) + offsetFollow);
}

void MoneyEffect::Reset(TypeMoveEffect kind, const FlyOptions& options) {
  typeMoveEffect = kind;
  objectFollow = options.objectFollow;
  // Keeps the gap between the node and the followed object, so that OnFrame moves them together
  // without a jump.
  if (objectFollow) offsetFollow = GetNode().LocalPosition() - ToOverlay(objectFollow->WorldPosition());

  // Tweens left from an earlier use would go on moving or fading the new one. The scale is not
  // restored here because PopIn sets it.
  ui.childObj->KillTweens();
  ui.childObj->SetPosition({});
  ui.canvasGroup->KillTweens();
  ui.canvasGroup->SetAlpha(1);

  ui.iconItem->SetActive(false);
  ui.addValueTxt->SetActive(false);
  ui.textContent->SetActive(false);
  ui.textBack->SetActive(false);
  ui.unlimitedObj->SetActive(false);
}

void MoneyEffect::ShowIcon(GiftType itemType, bool isUnlimited) const {
  SetSpriteIcon(itemType);
  ui.unlimitedObj->SetActive(isUnlimited);
}

void MoneyEffect::ShowAmount(GiftType itemType, int value, Color color, bool isUnlimited) const {
  ShowIcon(itemType, isUnlimited);
  ui.addValueTxt->SetText(SignedAmount(value, isUnlimited)).SetTint(color);
  ui.addValueTxt->SetActive(true);
}

void MoneyEffect::ShowText(std::string_view text, Color color) const {
  ui.textContent->SetText(text).SetTint(color);
  ui.textContent->SetActive(true);
}

void MoneyEffect::PopIn(float fromScale, float seconds, Action then) const {
  ui.childObj->SetScale(fromScale).Tween().Scale(1, seconds).Ease(Ease::OutBack).RealTime().Then(std::move(then));
}

void MoneyEffect::FloatUp(const Rise& rise) const {
  const auto fade = [=, this] { return ui.canvasGroup->Tween().Fade(0, rise.fadeTime).RealTime(); };
  const auto climb = [=, this] {
    // The height is measured from the node and not from the child, so a notice that starts
    // kNoticeLift up climbs only the rest of kNoticeRise.
    const Vec2 top = GetPointDistanceFromObject(rise.height, kUp, GetNode().LocalPosition());
    const TweenHandle rising = Travel(top, 0, rise.riseTime);
    if (rise.fadesAfterRising) {
      rising.Then({this, [=, this] { fade().Then(FreeAndRun({})); }});
    } else {
      fade();
      rising.Then(FreeAndRun({}));
    }
  };
  PopIn(rise.startScale, rise.popTime, {this, climb});
}

// The overlay's points stay put on screen, so a flight survives a change of scene or camera.
TweenHandle MoneyEffect::Travel(Vec2 to, float arc, float seconds) const {
  const Vec2 from = GetNode().LocalPosition() + ui.childObj->Position();
  const auto pose = [=, this](float t) {
    // A parabola that is 0 at both ends and reaches `arc` halfway: with an arc of 100 it gives 75
    // at t = 0.25 and 100 at t = 0.5.
    const Vec2 lift = kUp * (arc * 4 * t * (1 - t));
    // The path is fixed in the overlay, so the node's present place is taken off at each step. A
    // node that follows an object therefore does not drag the flight along.
    ui.childObj->SetPosition(Lerp(from, to, t) + lift - GetNode().LocalPosition());
  };
  return Tweens::Value(ui.childObj, 0, 1, seconds, pose).RealTime();
}

// Turns a world point into the parent's space, in which the node's local position is given.
// Without a parent the two are the same.
Vec2 MoneyEffect::ToOverlay(Vec2 worldPoint) const {
  const Node* const overlay = GetNode().Parent();
  return overlay ? overlay->ToWorld().Inverse().Map(worldPoint) : worldPoint;
}

Action MoneyEffect::FreeAndRun(const Action& then) const {
  return {this, [this, then] {
            // Hidden before `then` runs, so this copy is already inactive if the action asks for
            // another effect.
            SetActive(false);
            then();
          }};
}

}  // namespace pelmora
