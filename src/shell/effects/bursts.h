// The particle styles from which the game's celebrations are mixed. `reach` is about how far they spread.
#pragma once

#include <initializer_list>

#include "engine/graphics/particles.h"

namespace pelmora::bursts {

// Light that stays warm when it is added to a dark shade.
constexpr Color kEmber = Color::Hex(0xFF9A28);

ParticleStyle Flash(float reach, Color color);
ParticleStyle Ring(float reach, Color color);
ParticleStyle Sparkles(float reach, int count, std::vector<Color> colors);
ParticleStyle Stars(float reach, int count);
ParticleStyle Puffs(float reach, int count);
ParticleStyle Confetti(float reach, int count);
// Goes on for as long as it is shown.
ParticleStyle Twinkles(Vec2 area, float perSecond);

// A node that plays all the styles each time it is activated.
Node& Mix(Node& parent, std::string name, Vec2 at, std::initializer_list<ParticleStyle> styles);

}  // namespace pelmora::bursts
