#pragma once

#include <string>

#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "skin/buttons.h"

namespace pelmora::skin {

struct SwitchOptions {
  Vec2 at;
  Vec2 size{190, 92};
  Vec2 anchor = anchor::kCentre;
  bool isOn = false;
};
// A knob that slides along a track, which is green while it is on.
Toggle& Switch(Node& parent, std::string name, const SwitchOptions& options);

struct TextFieldOptions {
  Vec2 at;
  Vec2 size{680, 120};
  Vec2 anchor = anchor::kCentre;
  // The hint that shows while the field is empty.
  std::string text;
  std::string key;
};
TextInput& TextField(Node& parent, std::string name, const TextFieldOptions& options);

}  // namespace pelmora::skin
