#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"
#include "engine/tween/ease.h"

namespace pelmora {
class Component;
class Node;
}  // namespace pelmora

namespace pelmora::classic {

// One channel of an animation. Move gives offsets from the start position, rotate degrees from the start angle, scale
// factors of the start scale and fade the alpha itself.
struct UIChannel {
  bool enabled = false;
  float startDelay = 0;
  float duration = 0;
  Ease ease = Ease::OutQuad;
  Vec2 from;
  Vec2 to;

  float End() const { return startDelay + duration; }
};

// A show, hide, loop, punch or state animation of a widget. A punch has no fade.
struct UIAnimation {
  enum class Kind { Show, Hide, Loop, Punch, State };

  Kind kind = Kind::Show;
  UIChannel move;
  UIChannel rotate;
  UIChannel scale;
  UIChannel fade;

  bool IsEnabled() const { return move.enabled || rotate.enabled || scale.enabled || fade.enabled; }
  // The earliest start of an enabled channel.
  float StartDelay() const;
  // The latest end of an enabled channel.
  float TotalDuration() const;
};

// Where a widget stood when it was made, and the way back there.
struct UIStart {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};
  float alpha = 1;

  static UIStart Of(const Node& node);
  void ResetPosition(Node& node) const;
  void ResetRotation(Node& node) const;
  void ResetScale(Node& node) const;
  void ResetAlpha(Node& node) const;
  void ResetAll(Node& node) const;
};

// The animation of a named preset of the kit's preset file; none when it has no such preset.
std::optional<UIAnimation> PresetAnimation(std::string_view name);

// Plays an animation's channels on the widget's node, from its start values; the tweens belong to the widget. Disabled
// channels go back to their start values when `resetDisabled` is set.
void PlayAnimation(Component& widget, const UIAnimation& animation, const UIStart& start, bool resetDisabled);
// Stops what `PlayAnimation` started on the widget.
void StopAnimations(Component& widget);

}  // namespace pelmora::classic
