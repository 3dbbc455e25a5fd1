/*
 * Builds particle styles for short bursts and for one endless twinkle, scaled mostly by a reach,
 * and puts several of them under one node. Each function returns a plain description, and nothing
 * plays until a style is given to a Particles component. Whoever hides a burst on a timer must
 * allow for the longest lifetime here, which is confetti's 2 seconds.
 */
#include "shell/effects/bursts.h"

#include "skin/palette.h"

namespace pelmora::bursts {

// One additive glow that swells while it fades. A reach of 100 gives a size of 240, which goes
// from 120 to 264 over its life.
ParticleStyle Flash(float reach, Color color) {
  return {.sprites = {"fx/glow"},
          .colors = {color},
          .burst = 1,
          .lifetime = 0.35f,
          .size = reach * 2.4f,
          .sizeOverLife = {0.5f, 1, 1.1f},
          .alphaOverLife = {1, 0.7f, 0},
          .additive = true};
}

ParticleStyle Ring(float reach, Color color) {
  return {.sprites = {"fx/ring"},
          .colors = {color},
          .burst = 1,
          .lifetime = 0.4f,
          .size = reach * 1.8f,
          .sizeOverLife = {0.2f, 0.7f, 0.92f, 1},
          .alphaOverLife = {1, 0.7f, 0}};
}

// Speed grows in step with reach, but size has a fixed part, so small bursts keep visible
// sparkles: a reach of 100 gives sizes of 25 to 50, and a reach of 200 gives 30 to 60.
ParticleStyle Sparkles(float reach, int count, std::vector<Color> colors) {
  return {.sprites = {"fx/sparkle", "fx/sparkle", "fx/star"},
          .colors = std::move(colors),
          .burst = count,
          .lifetime = {0.4f, 0.75f},
          .speed = {reach * 2.5f, reach * 6},
          .gravity = {0, -reach * 2},
          .drag = 5,
          .spin = {-200, 200},
          .size = {20 + reach * 0.05f, 40 + reach * 0.1f},
          .sizeOverLife = {0.6f, 1, 0.8f, 0},
          .alphaOverLife = {1}};
}

// The angles fan upwards, and gravity grows with reach as the speed does, so the stars rise and
// then fall at every scale.
ParticleStyle Stars(float reach, int count) {
  return {.sprites = {"icon/star"},
          .burst = count,
          .lifetime = {0.6f, 0.95f},
          .speed = {reach * 2.2f, reach * 4.2f},
          .angle = {20, 160},
          .gravity = {0, -reach * 6},
          .drag = 1.5f,
          .rotation = {0, 360},
          .spin = {-300, 300},
          .size = {24 + reach * 0.04f, 40 + reach * 0.08f},
          .sizeOverLife = {0.5f, 1, 1, 0},
          .alphaOverLife = {1}};
}

ParticleStyle Puffs(float reach, int count) {
  return {.sprites = {"fx/puff"},
          .burst = count,
          .lifetime = {0.45f, 0.75f},
          .speed = {reach * 2, reach * 4},
          .drag = 5,
          .rotation = {0, 360},
          .spin = {-90, 90},
          .size = {reach * 0.35f, reach * 0.6f},
          .sizeOverLife = {0.5f, 1, 0.8f, 0},
          .alphaOverLife = {1, 1, 0.4f}};
}

// Reach changes only the speed. Gravity and paper size are fixed, so a bigger burst throws pieces
// of the same size further.
ParticleStyle Confetti(float reach, int count) {
  using enum skin::Tone;
  ParticleStyle style{.sprites = {"fx/confetti"},
                      .burst = count,
                      .lifetime = {1.2f, 2},
                      .speed = {reach * 1.5f, reach * 4.5f},
                      .angle = {35, 145},
                      .gravity = {0, -1300},
                      .drag = 2.2f,
                      .rotation = {0, 360},
                      .spin = {-540, 540},
                      .size = {26, 46},
                      .alphaOverLife = {1, 1, 1, 1, 0}};
  for (const skin::Tone tone : {Green, Orange, Blue, Red, Purple, Pink}) style.colors.push_back(ShadesOf(tone).light);
  return style;
}

// Uses a steady rate and a loop in place of a burst. Each sparkle grows from nothing and shrinks
// back to it, so none pops in or out at full alpha.
ParticleStyle Twinkles(Vec2 area, float perSecond) {
  return {.sprites = {"fx/sparkle"},
          .colors = {kWhite, skin::kSunlight, skin::kGold},
          .rate = perSecond,
          .loop = true,
          .lifetime = {0.7f, 1.3f},
          .speed = {10, 50},
          .angle = {60, 120},
          .area = area,
          .size = {26, 62},
          .sizeOverLife = {0, 1, 0},
          .alphaOverLife = {1}};
}

Node& Mix(Node& parent, std::string name, Vec2 at, std::initializer_list<ParticleStyle> styles) {
  Node& mix = parent.AddChild(std::move(name), {.at = at});
  // One child for each style, as each needs a Particles component of its own.
  for (const ParticleStyle& style : styles) mix.AddChild("emitter").Add<Particles>(style);
  return mix;
}

}  // namespace pelmora::bursts
