#pragma once

#include <string>

#include "skin/buttons.h"

namespace pelmora::skin {

struct CounterOptions {
  Vec2 at;
  Vec2 size{280, 76};
  Vec2 anchor = anchor::kCentre;
  std::string icon = "icon/coin";
  std::string text;
  bool hasPlus = false;
};
struct CounterParts {
  Node& node;
  Image& icon;
  Label& label;
  // With a plus, the whole pill is this button.
  Ref<pelmora::Button> button;
  Ref<Node> plus;
};
// A dark pill with an icon on its left end and a number.
CounterParts Counter(Node& parent, std::string name, const CounterOptions& options);

struct TimerOptions {
  Vec2 at;
  Vec2 size{280, 64};
  Vec2 anchor = anchor::kCentre;
  std::string text;
};
// A dark pill with a clock.
Labelled Timer(Node& parent, std::string name, const TimerOptions& options);

struct BarOptions {
  Vec2 at;
  Vec2 size{600, 64};
  Vec2 anchor = anchor::kCentre;
  Tone tone = Tone::Green;
  std::string text;
  float amount = 0;
  // 0 sizes the words to the track.
  float fontSize = 0;
};
struct BarParts {
  Node& node;
  // Set or tween its fill amount.
  Image& fill;
  Label& label;
};
BarParts Bar(Node& parent, std::string name, const BarOptions& options);

struct RewardOptions {
  Vec2 at;
  float size = 200;
  Vec2 anchor = anchor::kCentre;
  std::string icon = "icon/coin";
  std::string text;
  bool hasWell = true;
  // 0 keeps the amount to the item's size.
  float fontSize = 0;
};
struct RewardParts {
  Node& node;
  Image& icon;
  Label& label;
};
// An item with its amount beneath it.
RewardParts Reward(Node& parent, std::string name, const RewardOptions& options);

}  // namespace pelmora::skin
