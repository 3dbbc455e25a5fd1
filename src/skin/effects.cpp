/*
 * Makes two kinds of decoration: lights, which are single tinted images, and effects, which are
 * particle recipes. A recipe multiplies its distances, speeds and gravity by `size` but keeps
 * counts, times and angles fixed, so an effect looks alike at any scale. `StyleOf` picks the
 * recipe, `Emitter` gives it a node of its own, and `PlayOnce` also has that node destroyed at the
 * end.
 */
#include "skin/effects.h"

#include "skin/motions.h"

namespace pelmora::skin {
namespace {

ParticleStyle Sparkle(float size) {
  // The glints appear and vanish through their size, which runs from 0 to full and back, so their
  // alpha can stay at 1.
  return {.sprites = {"fx/sparkle"},
          .colors = {kWhite, kSunlight},
          .rate = 6,
          .loop = true,
          .lifetime = {0.7f, 1.2f},
          .speed = {0, size * 0.04f},
          .area = {size, size},
          .spin = {-40, 40},
          .size = {size * 0.08f, size * 0.18f},
          .sizeOverLife = {0, 1, 0},
          .alphaOverLife = {1}};
}

ParticleStyle Confetti(float size) {
  std::vector<Color> colors{kGold, kWhite};
  for (const Tone tone : {Tone::Green, Tone::Blue, Tone::Red, Tone::Purple, Tone::Pink}) {
    colors.push_back(ShadesOf(tone).light);
  }
  // Thrown upwards within 45 degrees of the vertical, then pulled down. At a size of 400 the
  // pieces start at 280 to 1040 units a second against a gravity of 520.
  return {.sprites = {"fx/confetti", "fx/confetti", "fx/confetti", "fx/star"},
          .colors = colors,
          .burst = 90,
          .lifetime = {1.8f, 3},
          .speed = {size * 0.7f, size * 2.6f},
          .angle = {45, 135},
          .area = {size * 0.3f, size * 0.05f},
          .gravity = {0, -size * 1.3f},
          .drag = 2.2f,
          .rotation = {0, 360},
          .spin = {-420, 420},
          .size = {size * 0.028f, size * 0.052f},
          .alphaOverLife = {1, 1, 1, 1, 0}};
}

ParticleStyle Burst(float size) {
  // Strong drag brakes the fast start, and the stars shrink to nothing instead of fading.
  return {.sprites = {"fx/star", "fx/sparkle", "fx/dot"},
          .colors = {kWhite, kSunlight, kGold},
          .burst = 18,
          .lifetime = {0.4f, 0.7f},
          .speed = {size * 1.2f, size * 3},
          .gravity = {0, -size * 0.8f},
          .drag = 5,
          .rotation = {0, 360},
          .spin = {-240, 240},
          .size = {size * 0.07f, size * 0.17f},
          .sizeOverLife = {0.6f, 1, 0.8f, 0},
          .alphaOverLife = {1}};
}

ParticleStyle Puff(float size) {
  // Gravity points up here, so the dust rises as it swells and fades.
  return {.sprites = {"fx/puff"},
          .colors = {kWhite, kCream},
          .burst = 10,
          .lifetime = {0.45f, 0.75f},
          .speed = {size * 0.6f, size * 1.5f},
          .gravity = {0, size * 0.5f},
          .drag = 4.5f,
          .rotation = {0, 360},
          .spin = {-60, 60},
          .size = {size * 0.28f, size * 0.45f},
          .sizeOverLife = {0.4f, 1, 1.1f},
          .alphaOverLife = {1, 0.9f, 0}};
}

Image& Light(Node& parent, std::string name, const LightOptions& options, std::string sprite) {
  return Icon(parent, std::move(name), {options.at, options.size, options.anchor, std::move(sprite), options.tint});
}

}  // namespace

Image& Sunburst(Node& parent, std::string name, const LightOptions& options) {
  Image& rays = Light(parent, std::move(name), options, "fx/rays");
  rays.GetNode().Add<Spin>();
  return rays;
}

Image& Glow(Node& parent, std::string name, const LightOptions& options) {
  return Light(parent, std::move(name), options, "fx/glow");
}

ParticleStyle StyleOf(Effect effect, float size) {
  // The order has to match `Effect`, whose value is the index: `Burst` is 2 and picks the third
  // recipe. `at` throws for a value that has no recipe.
  constexpr std::array kRecipes{Sparkle, Confetti, Burst, Puff};
  ParticleStyle style = kRecipes.at(static_cast<size_t>(effect))(size);
  style.realTime = true;
  return style;
}

Particles& Emitter(Node& parent, std::string name, const EmitterOptions& options) {
  return parent.AddChild(std::move(name), {.at = options.at, .anchor = options.anchor})
      .Add<Particles>(StyleOf(options.effect, options.size));
}

Particles& PlayOnce(Node& parent, const EmitterOptions& options) {
  Particles& particles = Emitter(parent, "effect", options);
  // `EmitterOptions` starts out as `Sparkle`, which loops, so callers have to name one of the
  // other effects.
  particles.finished.Listen({&particles.GetNode(), &Node::Destroy});
  return particles;
}

}  // namespace pelmora::skin
