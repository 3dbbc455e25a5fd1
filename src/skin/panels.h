#pragma once

#include <optional>
#include <string>

#include "skin/buttons.h"

namespace pelmora::skin {

struct PopupOptions {
  Vec2 at;
  Vec2 size{920, 1000};
  // Of the frame.
  Tone tone = Tone::Blue;
  // The title. With neither, and no `ribbon`, the popup has no ribbon.
  std::string text;
  std::string key;
  // None takes the tone that goes with the frame.
  std::optional<Tone> ribbon;
  bool hasClose = true;
};
struct PopupParts {
  // Dims the screen and keeps taps from it.
  Image& shade;
  // Everything but the shade: this is what scales in and out.
  Node& mainPanel;
  // The free cream area: 140 narrower than the popup and 200 lower (140 without a ribbon).
  Node& content;
  Ref<Label> title;
  Ref<pelmora::Button> closeBtn;
};
// Builds a framed popup in `root`, which must fill the screen.
PopupParts Popup(Node& root, const PopupOptions& options);
// The same without a frame, for a celebration or a page that takes the whole screen: `mainPanel` and `content` fill it.
// `at`, `size` and `tone` are not used.
PopupParts OpenPopup(Node& root, const PopupOptions& options = {.hasClose = false});

Image& Shade(Node& parent, std::string name = "shade");
// An opaque ground for a whole screen, which keeps taps from what lies beneath.
Image& Backdrop(Node& parent, std::string name, Tone tone);

struct SurfaceOptions {
  Vec2 at;
  // None fills the parent.
  Vec2 size;
  Vec2 anchor = anchor::kCentre;
  // A card or a well without one is cream; a panel is blue.
  std::optional<Tone> tone;
};
// A cream sheet in a coloured frame.
Image& Panel(Node& parent, std::string name, const SurfaceOptions& options);
// Raised: a row of a list, an offer.
Image& Card(Node& parent, std::string name, const SurfaceOptions& options);
// Sunk: the ground of a reward or a list. With a tone it is dark, to lie on a coloured ground.
Image& Well(Node& parent, std::string name, const SurfaceOptions& options);

struct SignOptions {
  Vec2 at;
  // None takes the sign's own.
  Vec2 size;
  Vec2 anchor = anchor::kCentre;
  Tone tone = Tone::Red;
  std::string text;
  std::string key;
};
// A title's banner: 820 x 180.
Labelled Ribbon(Node& parent, std::string name, const SignOptions& options);
// A small slanted ribbon for "Best" or "-50%": 220 x 76.
Labelled Tag(Node& parent, std::string name, const SignOptions& options);
// A count or a "!" on the corner of something: 64 x 64. Without a text it is a notification dot.
Labelled Badge(Node& parent, std::string name, const SignOptions& options);

enum class Tail { None, Down, Up, Left, Right };
struct BubbleOptions {
  Vec2 at;
  Vec2 size{640, 220};
  Vec2 anchor = anchor::kCentre;
  std::string text;
  std::string key;
  Tail tail = Tail::Down;
  // From the middle of its side.
  float tailOffset = 0;
};
Labelled Bubble(Node& parent, std::string name, const BubbleOptions& options);
// Turns a bubble's tail to another side, or moves it along its side, from the middle of that side.
void AimTail(Node& bubble, Tail tail, float offset = 0);

}  // namespace pelmora::skin
