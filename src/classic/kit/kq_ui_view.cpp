/*
 * Runs a panel's show and hide animations as routines, and spins a light once a panel has shown.
 * ShowView and HideView switch the node on, and a way with an enabled animation that is not
 * already under way then gets its routine. The routine stops the widget's tweens, plays the preset
 * from the start values taken in OnCreate, and posts the start and completed notices as its clock
 * passes the delay and the end.
 */
#include "classic/kit/kq_ui_view.h"

#include <stdexcept>

#include "engine/time/frame_time.h"

namespace pelmora::classic {
namespace {

// The show routine runs on a little past its animation, so that its last frame is on screen before the notice.
constexpr double kShowOverrun = 0.1;

// Real time keeps the waits below going while a popup has the game paused.
double Now() { return FrameTime::Elapsed(TimeKind::Real); }

}  // namespace

// An empty name turns that way's flag off, so OnCreate looks up no preset for it. The flags are
// set from the names before the body moves them away.
KQUIView::KQUIView(std::string showPreset, std::string hidePreset)
    : UseShowBehavior(!showPreset.empty()), UseHideBehavior(!hidePreset.empty()) {
  ShowBehavior.uIAnimationData = std::move(showPreset);
  HideBehavior.uIAnimationData = std::move(hidePreset);
}

void KQUIView::OnCreate() {
  // Taken once, as both routines measure from it; a fresh reading in the middle of an animation
  // would let the panel drift.
  start = UIStart::Of(GetNode());
  if (UseShowBehavior) ShowBehavior.Init();
  if (UseHideBehavior) HideBehavior.Init();
}

void KQUIView::ShowView() {
  GetNode().SetActive(true);
  // The test below reads the animation that OnCreate looks up, so the component has to be created
  // by now.
  EnsureCreated();
  if (!UseShowBehavior || !ShowBehavior.IsEnabled() || visibility == VisibilityState::Showing) return;
  showRoutine = StartRoutine(ShowRoutine());
}

void KQUIView::HideView() {
  if (!UseHideBehavior) {
    GetNode().SetActive(false);
    return;
  }
  GetNode().SetActive(true);
  EnsureCreated();
  if (!HideBehavior.IsEnabled() || visibility == VisibilityState::Hiding) return;
  hideRoutine = StartRoutine(HideRoutine());
}

Routine KQUIView::ShowRoutine() {
  const UIAnimation animation = *ShowBehavior.Animation;
  StopAnimations(*this);
  PlayAnimation(*this, animation, start, true);
  visibility = VisibilityState::Showing;
  const double startTime = Now();
  const double total = animation.TotalDuration();
  const double delay = animation.StartDelay();
  bool hasStarted = false;
  // With a delay of 0.2 and a total of 0.7, the start notice goes out on the first pass beyond 0.2
  // s, and the loop ends one frame after the clock has passed 0.8 s.
  for (double elapsed = 0; elapsed <= total + kShowOverrun;) {
    elapsed = Now() - startTime;
    if (!hasStarted && elapsed > delay) {
      hasStarted = true;
      ShowBehavior.onCallback_Start.Post();
    }
    co_await NextFrame();
  }
  ShowBehavior.onCallback_Completed.Post();
  showRoutine = {};
  visibility = VisibilityState::Visible;
}

Routine KQUIView::HideRoutine() {
  const UIAnimation animation = *HideBehavior.Animation;
  StopAnimations(*this);
  PlayAnimation(*this, animation, start, true);
  visibility = VisibilityState::Hiding;
  const double startTime = Now();
  const double total = animation.TotalDuration();
  const double delay = animation.StartDelay();
  bool hasStarted = false;
  // No overrun here, as the node is switched off right after the notice.
  for (double elapsed = 0; elapsed <= total;) {
    elapsed = Now() - startTime;
    if (!hasStarted && elapsed > delay) {
      hasStarted = true;
      HideBehavior.onCallback_Start.Post();
    }
    co_await NextFrame();
  }
  HideBehavior.onCallback_Completed.Post();
  visibility = VisibilityState::NotVisible;
  hideRoutine = {};
  GetNode().SetActive(false);
}

void BackLightRotateEffect::OnFirstFrame() {
  view->ShowBehavior.onCallback_Completed.Listen({this, &BackLightRotateEffect::Spin});
}

void BackLightRotateEffect::OnDestroy() {
  if (view) view->ShowBehavior.onCallback_Completed.Clear();
}

// Each turn goes on from where the last one ended.
void BackLightRotateEffect::Spin() {
  Node& light = *objBackLight;
  // From 30 degrees, the first turn ends at 120 and the next at 210.
  light.Tween().Turn(light.Rotation() + kDegreesPerSecond, 1).Ease(Ease::Linear).Loops(kEndless, Loop::Incremental);
}

void ShowViewOf(Node& node) {
  KQUIView* const view = node.Get<KQUIView>();
  if (!view) throw std::logic_error(node.Path() + " has no view to show");
  view->ShowView();
}

}  // namespace pelmora::classic
