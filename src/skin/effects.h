#pragma once

#include <string>

#include "engine/graphics/particles.h"
#include "skin/pictures.h"

namespace pelmora::skin {

struct LightOptions {
  Vec2 at;
  float size = 700;
  Vec2 anchor = anchor::kCentre;
  Color tint = kSunlight;
};
// Slowly turning rays, to put behind a prize.
Image& Sunburst(Node& parent, std::string name, const LightOptions& options);
Image& Glow(Node& parent, std::string name, const LightOptions& options);

enum class Effect {
  // Glints that come and go over an area, for as long as the emitter is active.
  Sparkle,
  // Coloured paper thrown up once.
  Confetti,
  // Stars flying out once.
  Burst,
  // A small cloud of dust.
  Puff,
};
// An effect about `size` across, in the units of its node: canvas units, or world units on the board.
ParticleStyle StyleOf(Effect effect, float size);

struct EmitterOptions {
  Vec2 at;
  float size = 400;
  Vec2 anchor = anchor::kCentre;
  Effect effect = Effect::Sparkle;
};
// Plays whenever its node becomes active, and again on `Play`.
Particles& Emitter(Node& parent, std::string name, const EmitterOptions& options);
// Plays a burst, a puff or confetti once, and removes it when it is over.
Particles& PlayOnce(Node& parent, const EmitterOptions& options);

}  // namespace pelmora::skin
