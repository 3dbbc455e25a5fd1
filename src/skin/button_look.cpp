/*
 * Turns a button's signals into motion and colour on its face, while the node that takes the taps
 * keeps its size. One handle holds the current motion, and each new one kills it first, so a quick
 * tap never leaves two tweens pulling at the scale.
 */
#include "skin/button_look.h"

#include "engine/input/touch_area.h"

namespace pelmora::skin {
namespace {

constexpr float kFingerSize = 100;
// A small button shrinks by a share of its size, a large card by no more than a few units.
constexpr float kDeepestGive = 0.1f;
constexpr float kGiveUnits = 32;
constexpr float kGiveTime = 0.06f;
constexpr float kSpringTime = 0.22f;

}  // namespace

ButtonLook& ButtonLook::AddTo(pelmora::Button& button) {
  Node& node = button.GetNode();
  // A 60 x 150 button gets a 100 x 150 touch area. A node of size zero gets none.
  if (const Vec2 size = node.Size(); size != Vec2() && std::min(size.x, size.y) < kFingerSize) {
    const Vec2 reach{std::max(size.x, kFingerSize), std::max(size.y, kFingerSize)};
    TouchArea::EnsureOn(node.AddChild("touch", {.size = reach}));
  }
  return node.Add<ButtonLook>(button, Group(node, "face"));
}

ButtonLook::ButtonLook(pelmora::Button& target, Node& faceNode) : face(faceNode), button(target) {
  target.pressed.Listen({this, &ButtonLook::Give});
  target.released.Listen({this, &ButtonLook::SpringBack});
  target.interactableChanged.Listen({this, &ButtonLook::Paint});
  target.clicked.Listen({this, [] { Clicked().Post(); }});
}

void ButtonLook::SetTone(Tone value) {
  tone = value;
  Paint();
}

void ButtonLook::OnDisable() {
  // A button that goes away while pressed would otherwise come back shrunken.
  motion.Kill();
  face->SetScale(1);
}

void ButtonLook::Give() {
  // Sides over 320 units give by 32 units, shorter ones by a tenth. The floor of 1 avoids dividing
  // by zero.
  const float longerSide = std::max({face->Size().x, face->Size().y, 1.0f});
  motion.Kill();
  motion = face->Tween().Scale(1 - std::min(kDeepestGive, kGiveUnits / longerSide), kGiveTime).RealTime();
}

void ButtonLook::SpringBack() {
  motion.Kill();
  motion = face->Tween().Scale(1, kSpringTime).Ease(Ease::OutBack).RealTime();
}

void ButtonLook::Paint() const {
  if (!ground) return;
  const Tone shown = button->IsInteractable() ? tone : Tone::Grey;
  ground->SetSprite(Toned(groundSprite, shown));
  if (icon) icon->SetGreyscale(!button->IsInteractable());
  if (label && tonesLabel) skin::SetTone(*label, shown);
}

}  // namespace pelmora::skin
