#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "skin/pictures.h"
#include "skin/texts.h"

namespace pelmora::skin {

// Every button gives under the finger, greys while it is not interactable, and is at least 100 units to the touch.
// Things added to a button's `FaceOf` give with it.

struct ButtonOptions {
  Vec2 at;
  Vec2 size{480, 150};
  Vec2 anchor = anchor::kCentre;
  Tone tone = Tone::Green;
  std::string icon;
  std::string text;
  std::string key;
};
// Shows an icon, a label, or both side by side. It has a label even when that starts empty.
pelmora::Button& Button(Node& parent, std::string name, const ButtonOptions& options);
// With a coin before the amount.
pelmora::Button& PriceButton(Node& parent, std::string name, ButtonOptions options);
// With the mark of an advert before the label. Orange, unless given a tone other than green.
pelmora::Button& VideoButton(Node& parent, std::string name, ButtonOptions options);

struct IconButtonOptions {
  Vec2 at;
  float size = 130;
  Vec2 anchor = anchor::kCentre;
  Tone tone = Tone::Blue;
  std::string icon;
};
pelmora::Button& RoundButton(Node& parent, std::string name, const IconButtonOptions& options);
pelmora::Button& SquareButton(Node& parent, std::string name, const IconButtonOptions& options);
// The round red cross.
pelmora::Button& CloseButton(Node& parent, std::string name, Vec2 at, Vec2 anchor = anchor::kCentre);

// A button with no look of its own: build a chest, a card or a link on its `FaceOf`.
pelmora::Button& PlainButton(Node& parent, std::string name, const Place& place);
// Takes taps all over its parent, without giving: for "tap to continue".
pelmora::Button& TapArea(Node& parent, std::string name);

struct SideIconOptions {
  Vec2 at;
  float size = 160;
  Vec2 anchor = anchor::kCentre;
  Tone tone = Tone::Blue;
  std::string icon;
  std::string text;
  std::string key;
};
// An event's medal at the side of the home screen. Its label lies on a pill, which hides while the label is empty.
pelmora::Button& SideIcon(Node& parent, std::string name, const SideIconOptions& options);

// The parts of a button of this kit. They throw when it has no such part.
Node& FaceOf(const pelmora::Button& button);
Label& LabelOf(const pelmora::Button& button);
Image& IconOf(const pelmora::Button& button);
void SetTone(const pelmora::Button& button, Tone tone);

// Posted for every tap on a button or a switch of this kit, before its own listeners: the place for the click sound.
Signal<>& Clicked();

}  // namespace pelmora::skin
