/*
 * Turns the time on a tween's own clock into poses and callbacks. A sequence hands its time down
 * to its parts, which run their callbacks on the way forward; the way back of a yoyo shows the
 * parts without them. A callback may kill the tween, so whether it still plays is asked again
 * before anything more is shown.
 */
#include "engine/tween/tween_state.h"

#include <ranges>

namespace pelmora {

void TweenState::PlayTo(double time) {
  time -= delay;
  if (!IsPlaying() || time < -FrameTime::kTolerance) return;
  if (!isStarted) {
    isStarted = true;
    onStart();
    if (begin && IsPlaying()) pose = begin();
  }

  const bool ends = loops != kEndless && time + FrameTime::kTolerance >= static_cast<double>(duration) * loops;
  const int dueLoop = ends ? loops - 1 : duration > 0 ? static_cast<int>(time / duration) : 0;
  // Closes the loops that a long frame has passed one by one, so that their callbacks still run.
  // With a duration of 0.5 and three loops, time 1.2 closes loops 0 and 1, then shows loop 2 at
  // 0.2.
  while (loop < dueLoop && IsPlaying()) {
    PlayLoop(duration);
    if (IsPlaying()) onLoop();
    ++loop;
    for (const Part& part : parts) part.tween->Rewind();
  }
  PlayLoop(ends ? duration : time - static_cast<double>(duration) * loop);
  if (IsPlaying()) onStep();
  if (!ends || !IsPlaying()) return;
  // Set before the last callbacks, so that completing the tween again from inside them does
  // nothing.
  isFinished = true;
  onLoop();
  onComplete();
}

void TweenState::PlayLoop(double time) {
  if (!IsPlaying()) return;
  if (pose || IsBackwards(loop)) return Show(loop, time);
  for (const Part& part : std::vector(parts)) {
    if (IsPlaying()) part.tween->PlayTo(time - part.start);
  }
}

void TweenState::Show(int index, double time) const {
  if (pose) {
    const float progress = duration > 0 ? static_cast<float>(time / duration) : 1;
    const float offset = loopKind == Loop::Incremental ? static_cast<float>(index) : 0;
    return pose(offset + curve(IsBackwards(index) ? 1 - progress : progress));
  }
  // Parts not yet reached go back to their start, last first; then the others show where they stand.
  const double at = IsBackwards(index) ? duration - time : time;
  // Where parts move the same property, going backwards leaves the start of the earliest one
  // standing.
  for (const Part& part : parts | std::views::reverse) {
    if (part.start > at) part.tween->ShowWithoutCallbacks(0);
  }
  for (const Part& part : parts) {
    if (part.start <= at) part.tween->ShowWithoutCallbacks(at - part.start);
  }
}

void TweenState::ShowWithoutCallbacks(double time) const {
  if (isKilled || !target.IsAlive() || duration <= 0) return;
  time = std::clamp<double>(time, delay, Length()) - delay;
  // The cap keeps the very end in the last loop: with two loops of 1 second, time 2 is the end of
  // index 1, not the start of index 2.
  const int index = std::min(static_cast<int>(time / duration), std::max(loops, 1) - 1);
  Show(index, time - static_cast<double>(duration) * index);
}

// Start values are kept, so that every loop of a sequence looks the same.
void TweenState::Rewind() {
  // `isStarted` stays set, so `onStart` and `begin` do not run again in later loops.
  loop = 0;
  isFinished = false;
  for (const Part& part : parts) part.tween->Rewind();
}

}  // namespace pelmora
