#pragma once

#include <memory>
#include <vector>

#include "engine/time/frame_time.h"
#include "engine/tween/tween.h"

namespace pelmora {

// The timeline of one tween or sequence.
struct TweenState {
  struct Part {
    float start;
    std::shared_ptr<TweenState> tween;
  };

  TweenState(Owner target, Owner group, float duration) : target(target), group(group), duration(duration) {}

  bool IsPlaying() const { return !isKilled && !isFinished && target.IsAlive(); }
  // An endless tween counts as one loop.
  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
  // Moves forward to `time`, counted from before the delay, and runs the callbacks that fall due.
  void PlayTo(double time);

  Owner target;
  Owner group;
  float duration;
  float delay = 0;
  int loops = 1;
  Loop loopKind = Loop::Restart;
  TimeKind timeKind = TimeKind::Scaled;
  std::function<float(float)> curve = [](float t) { return Eased(Ease::OutQuad, t); };

  std::function<Tweens::Pose()> begin;
  std::vector<Part> parts;
  Action onStart;
  Action onStep;
  Action onLoop;
  Action onComplete;

  double elapsed = 0;
  bool isPaused = false;
  bool isKilled = false;
  bool isInSequence = false;

 private:
  void PlayLoop(double time);
  void ShowWithoutCallbacks(double time) const;
  void Rewind();
  bool IsBackwards(int index) const { return loopKind == Loop::Yoyo && index % 2 == 1; }
  void Show(int index, double time) const;

  Tweens::Pose pose;
  int loop = 0;
  bool isStarted = false;
  bool isFinished = false;
};

}  // namespace pelmora
