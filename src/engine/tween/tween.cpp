/*
 * Keeps the list of running tweens and moves them on by one frame with each `Step`. The list owns
 * the states, while handles point to them weakly and write settings straight into them. A sequence
 * is a tween too: it takes other tweens over as its parts, and from then on it alone plays them
 * and keeps them alive. Killed and finished tweens stay in the list until the next `Step` clears
 * them out.
 */
#include "engine/tween/tween.h"

#include "engine/core/geometry.h"
#include "engine/tween/tween_state.h"

namespace pelmora {
namespace {

std::vector<std::shared_ptr<TweenState>> tweens;

std::shared_ptr<TweenState> Make(Owner target, Owner group, float seconds) {
  return tweens.emplace_back(std::make_shared<TweenState>(target, group, std::max(seconds, 0.0f)));
}

// An exception from a callback or a pose ends this tween alone; the others still get their step.
void Play(TweenState& tween, double time) {
  try {
    tween.elapsed = time;
    tween.PlayTo(time);
  } catch (const std::exception& failure) {
    tween.isKilled = true;
    ReportContained("a tween", failure);
  }
}

// Parts of a sequence are passed over, so they are killed or completed through the owner of the
// sequence, not their own.
bool IsOf(const TweenState& tween, Owner owner) {
  return !tween.isInSequence && (tween.target == owner || tween.group == owner);
}

template <class Field, class Value>
TweenHandle Set(const std::weak_ptr<TweenState>& state, Field TweenState::* field, Value value) {
  if (const auto tween = state.lock()) (*tween).*field = std::move(value);
  return TweenHandle(state);
}

}  // namespace

TweenHandle TweenHandle::Ease(pelmora::Ease ease) const {
  return Ease([ease](float t) { return Eased(ease, t); });
}
TweenHandle TweenHandle::Ease(std::function<float(float)> curve) const {
  return Set(state, &TweenState::curve, std::move(curve));
}
TweenHandle TweenHandle::Delay(float seconds) const { return Set(state, &TweenState::delay, seconds); }
TweenHandle TweenHandle::Loops(int count, Loop kind) const {
  Set(state, &TweenState::loopKind, kind);
  // Any negative count means endless, and 0 becomes 1, so a tween plays at least once.
  return Set(state, &TweenState::loops, count < 0 ? kEndless : std::max(count, 1));
}
TweenHandle TweenHandle::RealTime() const { return Set(state, &TweenState::timeKind, TimeKind::Real); }
TweenHandle TweenHandle::OnStart(Action action) const { return Set(state, &TweenState::onStart, std::move(action)); }
TweenHandle TweenHandle::OnStep(Action action) const { return Set(state, &TweenState::onStep, std::move(action)); }
TweenHandle TweenHandle::OnLoop(Action action) const { return Set(state, &TweenState::onLoop, std::move(action)); }
TweenHandle TweenHandle::Then(Action action) const { return Set(state, &TweenState::onComplete, std::move(action)); }
void TweenHandle::Kill() const { Set(state, &TweenState::isKilled, true); }

bool TweenHandle::IsPlaying() const {
  const auto tween = state.lock();
  return tween && tween->IsPlaying();
}

void TweenHandle::Complete() const {
  const auto tween = state.lock();
  if (!tween) return;
  if (tween->loops == kEndless) return Kill();
  // A second past the end, so that rounding in the length cannot leave the last loop open.
  Play(*tween, tween->Length() + 1);
}

Sequence::Sequence(Owner owner) : TweenHandle(Make(owner, owner, 0)) {}

Sequence& Sequence::Append(const TweenHandle& tween) {
  // Kept for `Join`: after tweens of 0.5 and 1 second are appended, this is 0.5 and the sequence
  // is 1.5 long, so a joined tween starts at 0.5.
  lastStart = Length();
  return Insert(lastStart, tween);
}

Sequence& Sequence::Join(const TweenHandle& tween) { return Insert(lastStart, tween); }

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
  const auto sequence = state.lock();
  const auto part = tween.state.lock();
  if (!sequence || !part) return *this;
  part->isInSequence = true;
  // Parts stay sorted by start, and a new one goes behind those with the same start, so calls set
  // for the same moment run in the order they were added.
  sequence->parts.insert(std::ranges::upper_bound(sequence->parts, at, {}, &TweenState::Part::start), {at, part});
  // The length is read now: a delay or loops given to the part later do not stretch the sequence.
  sequence->duration = std::max(sequence->duration, at + part->Length());
  return *this;
}

Sequence& Sequence::Interval(float seconds) {
  // The pause counts as the last thing appended, so a `Join` after it starts as the pause does.
  lastStart = Length();
  Set(state, &TweenState::duration, lastStart + seconds);
  return *this;
}

Sequence& Sequence::Call(Action action) { return CallAt(Length(), std::move(action)); }

Sequence& Sequence::CallAt(float at, Action action) {
  // A call is an empty sequence of no length, which completes as soon as it is reached. It leaves
  // `lastStart` alone.
  return Insert(at, Sequence(Owner::Forever()).Then(std::move(action)));
}

float Sequence::Length() const {
  const auto sequence = state.lock();
  return sequence ? sequence->duration : 0;
}

TweenHandle Tweens::Start(Owner target, Owner group, float seconds, std::function<Pose()> begin) {
  const auto tween = Make(target, group, seconds);
  tween->begin = std::move(begin);
  return TweenHandle(tween);
}

TweenHandle Tweens::Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Start(owner, owner, seconds, [from, to, set = std::move(set)]() -> Pose {
    return [from, to, set](float t) { set(Lerp(from, to, t)); };
  });
}

void Tweens::KillAllOf(Owner owner) {
  for (const auto& tween : tweens) {
    if (IsOf(*tween, owner)) tween->isKilled = true;
  }
}

void Tweens::CompleteAllOf(Owner owner) {
  // Works on a copy, because callbacks may start tweens and so move the list's storage.
  for (const auto& tween : std::vector(tweens)) {
    if (IsOf(*tween, owner)) TweenHandle(tween).Complete();
  }
}

void Tweens::Step() {
  // A copy here too; a tween started by a callback during this loop first plays in the next step.
  for (const auto& tween : std::vector(tweens)) {
    if (!tween->isInSequence && !tween->isPaused) Play(*tween, tween->elapsed + FrameTime::ExactDelta(tween->timeKind));
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->isInSequence || !tween->IsPlaying(); });
}

// The list is already empty when the old tweens are destroyed, so whatever their captures do on
// destruction cannot touch it half cleared.
void Tweens::KillAll() { std::exchange(tweens, {}); }

}  // namespace pelmora
