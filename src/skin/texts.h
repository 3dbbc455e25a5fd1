#pragma once

#include <optional>
#include <string>

#include "engine/graphics/label.h"
#include "skin/palette.h"

namespace pelmora::skin {

// What a text stands on: brown on cream, white with an outline on anything else.
enum class On { Cream, Dark };

struct TextOptions {
  Vec2 at;
  // The box that the text wraps and shrinks into. None takes the style's own, which suits a popup.
  Vec2 size;
  Vec2 anchor = anchor::kCentre;
  // White with an outline of this tone, for a text on a button, ribbon or plate.
  std::optional<Tone> tone;
  std::string text;
  std::string key;
  On on = On::Cream;
  // None takes the style's own.
  float fontSize = 0;
  TextAlign align = TextAlign::Centre;
  std::optional<Color> color;
};

// Large, one line, outlined on any ground: 88 in 800 x 130.
Label& Title(Node& parent, std::string name, const TextOptions& options);
// One line: 60 in 720 x 90.
Label& Heading(Node& parent, std::string name, const TextOptions& options);
// Wraps: 46 in 720 x 200.
Label& Body(Node& parent, std::string name, const TextOptions& options);
// Small print that wraps: 34 in 720 x 56.
Label& Caption(Node& parent, std::string name, const TextOptions& options);
// An amount, outlined on any ground: 56 in 220 x 80.
Label& Number(Node& parent, std::string name, const TextOptions& options);

// Gives a label the white face and the outline of a tone.
void SetTone(Label& label, Tone tone);

// A piece of the kit that is there to carry one label: show, hide and move it by its node.
struct Labelled {
  Node& node;
  Label& label;
};

}  // namespace pelmora::skin
