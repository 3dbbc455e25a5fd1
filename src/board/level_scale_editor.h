#pragma once

#include "engine/scene/node.h"

namespace pelmora {

// A level designer's notes: the board's scale and position for each of the three shapes of screen. Nothing reads them.
struct LevelScaleEditor : Component {
  float scale_9_16 = 1;
  float scale_3_4 = 1;
  float scale_1_2 = 1;
  Vec2 pos_9_16;
  Vec2 pos_3_4;
  Vec2 pos_1_2;
};

}  // namespace pelmora
