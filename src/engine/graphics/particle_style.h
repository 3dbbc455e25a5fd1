#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/sprite.h"

namespace pelmora {

// Each particle draws its own value from between the two.
struct Spread {
  constexpr Spread(Number auto value) : Spread(value, value) {}
  constexpr Spread(Number auto min, Number auto max) : min(static_cast<float>(min)), max(static_cast<float>(max)) {}

  float min;
  float max;
};

// What an emitter throws out. Lengths are in its node's units, times in seconds, angles in degrees from the x axis.
struct ParticleStyle {
  // Each particle picks one of each. With no sprites it is a plain square.
  std::vector<Sprite> sprites;
  std::vector<Color> colors;

  // `burst` particles at once, then `rate` a second for `duration`. A looping emitter then starts over.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;

  Spread lifetime = 1;
  Spread speed = 0;
  Spread angle{0, 360};
  // The size of the box around the node's pivot in which particles are born.
  Vec2 area;
  // An acceleration: `{0, -900}` pulls down.
  Vec2 gravity;
  // How fast speed dies away: at 1, by about two thirds each second.
  float drag = 0;
  Spread rotation = 0;
  Spread spin = 0;

  // Of the picture's longer side.
  Spread size = 32;
  // Evenly spaced values from birth to death: `{0, 1, 1, 0}` comes, stays and goes.
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1, 1, 0};

  bool additive = false;
  bool realTime = false;
  bool playOnEnable = true;
  // For trails: particles stay where they were born when the node moves on.
  bool leaveBehind = false;
};

}  // namespace pelmora
