#pragma once

#include "engine/scene/node.h"

namespace pelmora {

// Bobs its node up and down from wherever it stands, and leaves it where it is when disabled.
class MoveTopDown : public Component {
 private:
  static constexpr float kReach = 10;
  static constexpr float kMoveTime = 0.5f;

  void OnEnable() override { Move(kReach); }
  void OnDisable() override { GetNode().KillTweens(); }

  void Move(float by) {
    Tween().MoveY(GetNode().Position().y + by, kMoveTime).Then({this, [this, by] { Move(-by); }});
  }
};

}  // namespace pelmora
