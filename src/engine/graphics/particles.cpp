/*
 * Steps an emitter once a frame and draws the particles it has alive. `Play` only arms it: each
 * frame then moves and ages the living ones, turns the time passed into newly owed ones, and posts
 * the end once emitting is over and none is left. Positions are in the node's units. Every random
 * value advances one shared state, so the order of the draws decides how an effect looks.
 */
#include "engine/graphics/particles.h"

#include "engine/graphics/painter.h"
#include "engine/system/run_records.h"
#include "engine/time/frame_time.h"

namespace pelmora {
namespace {

constexpr int kMostParticles = 1000;

// Blends the two nearest of the evenly spaced values: for {1, 1, 0} at 0.75 the place is 1.5,
// which gives 0.5. At the very end the second index is held to the last value.
float ValueAt(const std::vector<float>& values, float progress) {
  if (values.empty()) return 1;
  const float place = Clamp01(progress) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - std::floor(place));
}

Vec2 SizeOf(const Sprite& sprite, float longerSide) {
  // An empty size counts as a square, which also keeps the division below from zero.
  const Vec2 shape = sprite.Size() == Vec2() ? Vec2(1, 1) : sprite.Size();
  return shape * (longerSide / std::max(shape.x, shape.y));
}

// The emitters made so far in this run.
struct EmitterRun {
  uint32_t count = 0;
};

// Emitters differ from one another, and every run is the same.
uint32_t NextSeed() {
  // The multiplier is odd, so a count other than zero never gives zero, a state that a xorshift
  // cannot leave.
  constexpr uint32_t kScatter = 0x9E3779B9;
  return ++RunRecords::Of<EmitterRun>().count * kScatter;
}

}  // namespace

Particles::Particles(ParticleStyle style) : style(std::move(style)), randomState(NextSeed()) {}

// Whether it is playing and what it owes stay as they are, so a running emitter goes on in the new
// style.
void Particles::SetStyle(ParticleStyle value) {
  style = std::move(value);
  particles.clear();
}

void Particles::Play() {
  isPlaying = isEmitting = true;
  elapsed = 0;
  owed = static_cast<float>(style.burst);
}

void Particles::Clear() {
  isPlaying = isEmitting = false;
  particles.clear();
}

void Particles::OnEnable() {
  if (style.playOnEnable) Play();
}

void Particles::OnFrame() {
  if (!isPlaying) return;
  const float seconds = FrameTime::Delta(style.realTime ? TimeKind::Real : TimeKind::Scaled);
  // Moving comes before emitting, so that new particles are not aged in the frame of their birth.
  Move(seconds);
  if (isEmitting) EmitFor(seconds);
  if (isEmitting || !particles.empty()) return;
  // Reset before the notice, so that a listener which calls `Play` is not undone.
  isPlaying = false;
  finished.Post();
}

void Particles::Move(float seconds) {
  Vec2 nodeMotion;
  if (style.leaveBehind) {
    const Affine toWorld = GetNode().ToWorld();
    // The node's step in the world, turned into its own units, is taken off each position below.
    // Only the origin counts: a node that turns still carries its particles round.
    nodeMotion = toWorld.Inverse().MapVector(toWorld.origin - std::exchange(lastWorldPosition, toWorld.origin));
  }
  const float speedKept = std::exp(-style.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + style.gravity * seconds) * speedKept;
    particle.position += particle.velocity * seconds - nodeMotion;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::EmitFor(float seconds) {
  owed += style.rate * seconds;
  elapsed += seconds;
  if (style.loop && elapsed >= style.duration) {
    elapsed = 0;
    owed += static_cast<float>(style.burst);
  }
  isEmitting = style.loop || (style.rate > 0 && elapsed < style.duration);
  // The fraction is carried over: 30 a second at 0.02 s a frame owes 0.6, then 1.2, which emits
  // one and leaves 0.2. Particles beyond the cap are dropped, not owed.
  const float count = std::floor(owed);
  owed -= count;
  Emit(std::min(static_cast<int>(count), kMostParticles - Count()));
}

void Particles::Emit(int count) {
  constexpr Spread kAcross{-0.5f, 0.5f};
  for (int i = 0; i < count; ++i) {
    const Vec2 heading = Direction(Pick(style.angle));
    particles.push_back({.position = style.area * Vec2{Pick(kAcross), Pick(kAcross)},
                         .velocity = heading * Pick(style.speed),
                         .rotation = Pick(style.rotation),
                         .spin = Pick(style.spin),
                         .size = Pick(style.size),
                         .age = 0,
                         .lifetime = Pick(style.lifetime),
                         .sprite = Pick(style.sprites),
                         .color = Pick(style.colors)});
  }
}

// A xorshift generator.
float Particles::Pick(Spread spread) {
  randomState ^= randomState << 13;
  randomState ^= randomState >> 17;
  randomState ^= randomState << 5;
  return Lerp(spread.min, spread.max, static_cast<float>(randomState) / static_cast<float>(UINT32_MAX));
}

template <class T>
T Particles::Pick(const std::vector<T>& choices) {
  if (choices.empty()) return {};
  // A pick can equal its upper end, here the number of choices, which the remainder turns into the
  // first.
  return choices[static_cast<size_t>(Pick(Spread(0, choices.size()))) % choices.size()];
}

void Particles::Draw(Painter& painter, const Rect& /*rect*/) const {
  for (const Particle& particle : particles) {
    const float progress = particle.age / particle.lifetime;
    const Color color = particle.color.WithAlpha(particle.color.a * ValueAt(style.alphaOverLife, progress));
    const Vec2 size = SizeOf(particle.sprite, particle.size * ValueAt(style.sizeOverLife, progress));
    painter.SetTransform(Affine::Of(particle.position, particle.rotation, {1, 1}));
    // All sizes share one level of the sprite.
    const Region& region = painter.RegionOf(particle.sprite, SizeOf(particle.sprite, style.size.max));
    painter.Paint({region, Rect::Around({}, size)}, {.top = color, .isAdditive = style.additive});
  }
}

}  // namespace pelmora
