#pragma once

#include <optional>
#include <string>

#include "classic/kit/ui_animation.h"
#include "engine/core/signal.h"
#include "engine/data/enum_names.h"
#include "engine/scene/node.h"

namespace pelmora::classic {

// How a panel shows or hides: a preset and the notices of its start and its end.
struct KQUIViewBehavior {
  std::string uIAnimationData;
  std::optional<UIAnimation> Animation;
  Signal<> onCallback_Start;
  Signal<> onCallback_Completed;

  void Init() { Animation = PresetAnimation(uIAnimationData); }
  bool IsEnabled() const { return Animation && Animation->IsEnabled(); }
};

// A panel that shows and hides itself with its animations and tells when each starts and ends.
class KQUIView : public Component {
 public:
  PELMORA_NESTED_ENUM(VisibilityState, Visible, NotVisible, Hiding, Showing);

  // Presets by name; none leaves that way without animation.
  KQUIView(std::string showPreset, std::string hidePreset);

  bool UseShowBehavior = false;
  KQUIViewBehavior ShowBehavior;
  bool UseHideBehavior = false;
  KQUIViewBehavior HideBehavior;

  void ShowView();
  void HideView();

  VisibilityState Visibility() const { return visibility; }
  bool IsVisible() const { return visibility == VisibilityState::Visible; }
  bool IsHidden() const { return visibility == VisibilityState::NotVisible; }
  bool IsHiding() const { return visibility == VisibilityState::Hiding; }
  bool IsShowing() const { return visibility == VisibilityState::Showing; }

 private:
  void OnCreate() override;
  Routine ShowRoutine();
  Routine HideRoutine();

  UIStart start;
  VisibilityState visibility = VisibilityState::Visible;
  RoutineHandle showRoutine;
  RoutineHandle hideRoutine;
};

// Shows the panel on the node, whose `KQUIView` must be there.
void ShowViewOf(Node& node);

// Spins a light behind a panel, on from each time the panel has shown.
class BackLightRotateEffect : public Component {
 public:
  static constexpr float kDegreesPerSecond = 90;

  BackLightRotateEffect(Link<KQUIView> view, Link<Node> objBackLight) : view(view), objBackLight(objBackLight) {}

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void Spin();

  Link<KQUIView> view;
  Link<Node> objBackLight;
};

}  // namespace pelmora::classic
