#pragma once

#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "engine/tween/ease.h"

namespace pelmora {

struct TweenState;

enum class Loop { Restart, Yoyo, Incremental };
constexpr int kEndless = -1;

// A running tween: chain its settings as it is made, and keep it to kill or complete it. It plays by itself, goes on
// while its target is inactive and dies silently with it. An empty or stale handle is harmless.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

  // Quadratic out unless set.
  TweenHandle Ease(pelmora::Ease ease) const;
  TweenHandle Ease(std::function<float(float)> curve) const;
  TweenHandle Delay(float seconds) const;
  TweenHandle Loops(int count, Loop kind = Loop::Restart) const;
  TweenHandle RealTime() const;

  TweenHandle OnStart(Action action) const;
  TweenHandle OnStep(Action action) const;
  TweenHandle OnLoop(Action action) const;
  TweenHandle Then(Action action) const;

  bool IsPlaying() const;
  // Stops where it is and runs no callback.
  void Kill() const;
  // Jumps to the end and runs the callbacks on the way. An endless tween is just killed.
  void Complete() const;

 protected:
  friend class Sequence;
  std::weak_ptr<TweenState> state;
};

// Tweens and calls laid out on one timeline. Build it first, then chain the settings of a tween.
class Sequence : public TweenHandle {
 public:
  explicit Sequence(Owner owner);

  Sequence& Append(const TweenHandle& tween);
  // Starts together with the last appended tween.
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float at, const TweenHandle& tween);
  Sequence& Interval(float seconds);
  Sequence& Call(Action action);
  Sequence& CallAt(float at, Action action);

 private:
  float Length() const;

  float lastStart = 0;
};

// Runs all tweens.
class Tweens {
 public:
  // Shows a motion at an eased progress, which may overshoot 0 and 1.
  using Pose = std::function<void(float)>;

  // `begin` runs when the tween starts, after any delay: it reads the start value and returns the motion.
  // `KillAllOf` finds the tween by its target and by its group.
  static TweenHandle Start(Owner target, Owner group, float seconds, std::function<Pose()> begin);
  static TweenHandle Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set);

  static void KillAllOf(Owner owner);
  static void CompleteAllOf(Owner owner);

  static void Step();
  static void KillAll();
};

}  // namespace pelmora
