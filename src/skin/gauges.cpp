/*
 * Builds the pills, bars and reward tiles that show an amount, and returns references to their
 * parts so that callers can update them in place. Pills and bars share a dark track with a
 * `Reading` on it, and their measures are shares of the track's height, so one set of numbers
 * serves every size. `Timer` is a `Counter` with a clock, of which only the node and the label are
 * handed on.
 */
#include "skin/gauges.h"

#include "skin/panels.h"

namespace pelmora::skin {
namespace {

// A number on a dark track, between the given margins.
Label& Reading(Node& track, Vec2 size, float left, float right, const std::string& text, float fontSize = 0) {
  // Uneven margins move the label off the middle. On a 290 x 76 counter without a plus they are
  // 72.2 and 22.8, which leaves a label 195 wide, centred 24.7 to the right.
  return Number(track, "label",
                {.at = {(left - right) / 2, size.y * 0.02f},
                 .size = {size.x - left - right, size.y},
                 .text = text,
                 .on = On::Dark,
                 .fontSize = fontSize > 0 ? fontSize : size.y * 0.6f});
}

Image& EndIcon(Node& track, float height, const std::string& sprite) {
  // At 1.28 times the track's height, the icon stands out above and below it.
  return Icon(track, "icon",
              {.at = {height * 0.3f, 0}, .size = height * 1.28f, .anchor = anchor::kLeft, .sprite = sprite});
}

Node& AddPlus(Node& track, float height) {
  Node& plus = Icon(track, "plus",
                    {.at = {-height * 0.42f, -height * 0.02f},
                     .size = height,
                     .anchor = anchor::kRight,
                     .sprite = Toned("ui/round", Tone::Green)})
                   .GetNode();
  Icon(plus, "sign", {.at = {0, height * 0.04f}, .size = height * 0.62f, .sprite = "icon/plus"});
  return plus;
}

}  // namespace

CounterParts Counter(Node& parent, std::string name, const CounterOptions& options) {
  const Place place{options.at, options.size, options.anchor};
  const float height = options.size.y;
  pelmora::Button* const button = options.hasPlus ? &PlainButton(parent, name, place) : nullptr;
  Node& node = button ? button->GetNode() : parent.AddChild(std::move(name), place);
  // With a plus, the track hangs on the button's face and gives with it. The `node` returned is
  // still the button's own, which keeps its scale.
  Node& track = Strip(button ? FaceOf(*button) : node, "track", {.sprite = "ui/track"}).GetNode();
  // Initialisers in braces run in order, so the icon, the label and the plus join the track in
  // that order. The right margin grows from 0.3 to 0.9 heights to make room for the plus.
  return {.node = node,
          .icon = EndIcon(track, height, options.icon),
          .label = Reading(track, options.size, height * 0.95f, height * (button ? 0.9f : 0.3f), options.text),
          .button = button,
          .plus = button ? &AddPlus(track, height) : nullptr};
}

Labelled Timer(Node& parent, std::string name, const TimerOptions& options) {
  const CounterParts pill =
      Counter(parent, std::move(name), {options.at, options.size, options.anchor, "icon/clock", options.text});
  return {pill.node, pill.label};
}

BarParts Bar(Node& parent, std::string name, const BarOptions& options) {
  const float height = options.size.y;
  Node& track = Strip(parent, std::move(name), {options.at, options.size, options.anchor, "ui/track"}).GetNode();
  // The inset leaves a rim of track around the fill: 4 units on each side for a bar 40 high.
  Node& inside = track.AddChild("inside").Stretch(Insets::All(height * 0.1f));
  Image& fill = Strip(inside, "fill", {.sprite = Toned("ui/fill", options.tone)}).SetFillAmount(options.amount);
  return {track, fill, Reading(track, options.size, height / 2, height / 2, options.text, options.fontSize)};
}

RewardParts Reward(Node& parent, std::string name, const RewardOptions& options) {
  const float size = options.size;
  Node& node = parent.AddChild(std::move(name), {options.at, {size, size}, options.anchor});
  if (options.hasWell) Well(node, "well", {});
  // Without a well the icon may take more of the tile. At a size of 100 it is 86 instead of 66,
  // and the label is styled for a dark ground instead of a cream one.
  const float iconShare = options.hasWell ? 0.66f : 0.86f;
  return {node, Icon(node, "icon", {.at = {0, size * 0.08f}, .size = size * iconShare, .sprite = options.icon}),
          Number(node, "label",
                 {.at = {0, -size * 0.32f},
                  .size = Vec2(0.94f, 0.38f) * size,
                  .text = options.text,
                  .on = options.hasWell ? On::Cream : On::Dark,
                  .fontSize = options.fontSize > 0 ? options.fontSize : size * 0.26f})};
}

}  // namespace pelmora::skin
