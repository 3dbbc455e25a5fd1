/*
 * Reads the kit's animation presets from a JSON file and turns them into tweens on a widget. The
 * file is parsed at the first lookup and kept as a map, from which PresetAnimation hands out
 * copies. PlayAnimation takes move, rotate, scale and fade in turn, and measures the first three
 * from a UIStart that the caller captured earlier. The same UIStart puts back the channels that an
 * animation leaves out.
 */
#include "classic/kit/ui_animation.h"

#include <algorithm>
#include <map>

#include "engine/graphics/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/storage/assets.h"

namespace pelmora::classic {
namespace {

constexpr std::string_view kPresetFile = "data/classic/kit_presets.json";

// Gives none for a name outside the table, upon which ReadChannel falls back to OutQuad. Case
// counts: "outquad" is not found.
std::optional<Ease> EaseNamed(std::string_view name) {
  static const std::map<std::string, Ease, std::less<>> kEases{
      {"Linear", Ease::Linear},         {"OutQuad", Ease::OutQuad},     {"InQuad", Ease::InQuad},
      {"InOutQuad", Ease::InOutQuad},   {"OutBack", Ease::OutBack},     {"InBack", Ease::InBack},
      {"OutCubic", Ease::OutCubic},     {"InCubic", Ease::InCubic},     {"OutExpo", Ease::OutExpo},
      {"InExpo", Ease::InExpo},         {"InOutExpo", Ease::InOutExpo}, {"OutBounce", Ease::OutBounce},
      {"OutElastic", Ease::OutElastic}, {"OutQuart", Ease::OutQuart},   {"InQuart", Ease::InQuart},
      {"OutSine", Ease::OutSine},       {"InOutSine", Ease::InOutSine}};
  const auto found = kEases.find(name);
  return found == kEases.end() ? std::nullopt : std::optional(found->second);
}

// A number fills both halves, so 0.5 gives {0.5, 0.5}; an array [3, 4] gives {3, 4}; any other
// value gives the fallback. Each array element has its own half of the fallback as its default.
Vec2 ReadPair(const Json& json, Vec2 fallback) {
  if (json.IsNumber()) return {json.AsFloat(), json.AsFloat()};
  if (!json.IsArray()) return fallback;
  return {json[size_t{0}].AsFloat(fallback.x), json[size_t{1}].AsFloat(fallback.y)};
}

// Anything but an object gives a disabled channel, while an object is enabled unless it says
// otherwise. `neutral` stands in for an end that is left out: a scale with just `from` at 0.8 runs
// from 0.8 to 1.
UIChannel ReadChannel(const Json& json, Vec2 neutral) {
  if (!json.IsObject()) return {};
  return {.enabled = json["enabled"].AsBool(true),
          .startDelay = json["delay"].AsFloat(),
          .duration = json["duration"].AsFloat(),
          .ease = EaseNamed(json["ease"].AsString()).value_or(Ease::OutQuad),
          .from = ReadPair(json["from"], neutral),
          .to = ReadPair(json["to"], neutral)};
}

// An unknown or empty name counts as Show. PlayAnimation tells only Punch apart from the other
// kinds.
UIAnimation::Kind KindNamed(std::string_view name) {
  if (name == "hide") return UIAnimation::Kind::Hide;
  if (name == "loop") return UIAnimation::Kind::Loop;
  if (name == "punch") return UIAnimation::Kind::Punch;
  if (name == "state") return UIAnimation::Kind::State;
  return UIAnimation::Kind::Show;
}

// The static map is built once, on the first call. Later calls return the same map, which is why
// PresetAnimation may compare iterators from two calls.
const std::map<std::string, UIAnimation, std::less<>>& Presets() {
  static const auto presets = [] {
    std::map<std::string, UIAnimation, std::less<>> all;
    const Json file = Assets::ReadJson(kPresetFile);
    for (const Json::Member& member : file.Members()) {
      const Json& json = member.value;
      UIAnimation animation{.kind = KindNamed(json["kind"].AsString()),
                            .move = ReadChannel(json["move"], {}),
                            .rotate = ReadChannel(json["rotate"], {}),
                            .scale = ReadChannel(json["scale"], {1, 1}),
                            .fade = ReadChannel(json["fade"], {1, 1})};
      // Drops a fade that the file gives to a punch, since PlayAnimation has no punch form for
      // alpha and would run it as an ordinary fade.
      if (animation.kind == UIAnimation::Kind::Punch) animation.fade = {};
      // Of two presets with the same name the first stays, as emplace does not overwrite.
      all.emplace(member.name, animation);
    }
    return all;
  }();
  return presets;
}

CanvasGroup& GroupOf(Node& node) {
  if (CanvasGroup* group = node.Get<CanvasGroup>()) return *group;
  return node.Add<CanvasGroup>();
}

}  // namespace

float UIAnimation::StartDelay() const {
  // -1 means that no enabled channel has been seen yet, and the clamp at the end turns it into 0.
  // Delays of 0.3 and 0.1 give 0.1.
  float earliest = -1;
  for (const UIChannel* channel : {&move, &rotate, &scale, &fade}) {
    if (channel->enabled && (earliest < 0 || channel->startDelay < earliest)) earliest = channel->startDelay;
  }
  return std::max(earliest, 0.0f);
}

float UIAnimation::TotalDuration() const {
  float latest = 0;
  for (const UIChannel* channel : {&move, &rotate, &scale, &fade}) {
    // Channels run side by side, so the latest end counts and not the sum: 0.1 + 0.3 beside 0 +
    // 0.35 gives 0.4.
    if (channel->enabled) latest = std::max(latest, channel->End());
  }
  return latest;
}

UIStart UIStart::Of(const Node& node) {
  // Reading adds no group; a node without one counts as fully opaque.
  const CanvasGroup* group = node.Get<CanvasGroup>();
  return {.position = node.Position(),
          .rotation = node.Rotation(),
          .scale = node.Scale(),
          .alpha = group ? group->Alpha() : 1};
}

void UIStart::ResetPosition(Node& node) const { node.SetPosition(position); }
void UIStart::ResetRotation(Node& node) const { node.SetRotation(rotation); }
void UIStart::ResetScale(Node& node) const { node.SetScale(scale); }
void UIStart::ResetAlpha(Node& node) const {
  if (CanvasGroup* group = node.Get<CanvasGroup>()) group->SetAlpha(alpha);
}

void UIStart::ResetAll(Node& node) const {
  ResetPosition(node);
  ResetRotation(node);
  ResetScale(node);
  ResetAlpha(node);
}

std::optional<UIAnimation> PresetAnimation(std::string_view name) {
  const auto found = Presets().find(name);
  return found == Presets().end() ? std::nullopt : std::optional(found->second);
}

// Ends no earlier tweens itself, so the view's routines call StopAnimations first. Outside a
// punch, an enabled channel jumps to its `from` at once, even when its tween is delayed: with a
// start x of 100, `from` -50 and `to` 0, the node waits at 50 and then moves to 100.
void PlayAnimation(Component& widget, const UIAnimation& animation, const UIStart& start, bool resetDisabled) {
  Node& node = widget.GetNode();
  const bool isPunch = animation.kind == UIAnimation::Kind::Punch;
  if (const UIChannel& move = animation.move; move.enabled) {
    if (isPunch) {
      // A punch reads just `to`, the duration and the delay; `from` and the ease play no part.
      widget.Tween().Shake(move.to, move.duration).Delay(move.startDelay);
    } else {
      node.SetPosition(start.position + move.from);
      widget.Tween().Move(start.position + move.to, move.duration).Delay(move.startDelay).Ease(move.ease);
    }
  } else if (resetDisabled) {
    // Without this, a panel that slid out when hidden would keep its offset when a show preset
    // that only fades brings it back.
    start.ResetPosition(node);
  }
  if (const UIChannel& rotate = animation.rotate; rotate.enabled) {
    if (isPunch) {
      widget.Tween().Wobble(rotate.to.x, rotate.duration).Delay(rotate.startDelay);
    } else {
      // The angle is a single number, so only x of each pair is read: a start of 10 with a `from`
      // of 90 sets 100 degrees.
      node.SetRotation(start.rotation + rotate.from.x);
      widget.Tween().Turn(start.rotation + rotate.to.x, rotate.duration).Delay(rotate.startDelay).Ease(rotate.ease);
    }
  } else if (resetDisabled) {
    start.ResetRotation(node);
  }
  if (const UIChannel& scale = animation.scale; scale.enabled) {
    if (isPunch) {
      // Starts from the true scale, so that a punch that cuts in on another does not build on a
      // half-grown size.
      start.ResetScale(node);
      widget.Tween().Punch(scale.to.x, scale.duration).Delay(scale.startDelay);
    } else {
      node.SetScale(start.scale * scale.from);
      widget.Tween().Scale(start.scale * scale.to, scale.duration).Delay(scale.startDelay).Ease(scale.ease);
    }
  } else if (resetDisabled) {
    start.ResetScale(node);
  }
  if (const UIChannel& fade = animation.fade; fade.enabled) {
    CanvasGroup& group = GroupOf(node);
    group.SetAlpha(fade.from.x);
    // This tween belongs to the group and not to the widget, so StopAnimations has to kill the
    // tweens of both.
    group.Tween().Fade(fade.to.x, fade.duration).Delay(fade.startDelay).Ease(fade.ease);
  } else if (resetDisabled) {
    start.ResetAlpha(node);
  }
}

void StopAnimations(Component& widget) {
  widget.KillTweens();
  if (CanvasGroup* group = widget.GetNode().Get<CanvasGroup>()) group->KillTweens();
}

}  // namespace pelmora::classic
