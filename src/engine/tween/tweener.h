#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/tween/tween.h"

namespace pelmora {

class Node;

// The motions of a node: `node.Tween().Scale(1, 0.2f).Ease(Ease::OutBack).Then({this, &Jar::Seal})`.
class NodeTweener {
 public:
  NodeTweener(Node& node, Owner target) : node(node), target(target) {}

  // To a `Position`, measured from the node's anchor.
  TweenHandle Move(Vec2 to, float seconds) const;
  TweenHandle MoveX(float to, float seconds) const;
  TweenHandle MoveY(float to, float seconds) const;
  TweenHandle MoveLocal(Vec2 to, float seconds) const;
  TweenHandle MoveWorld(Vec2 to, float seconds) const;
  // In world units. Moves evenly unless given an ease.
  TweenHandle JumpWorld(Vec2 to, float height, int jumps, float seconds) const;
  // From where the node stands through every point, on a smooth curve or in straight lines, at an even pace.
  TweenHandle PathWorld(std::vector<Vec2> points, float seconds, bool isCurved = true) const;

  TweenHandle Scale(float to, float seconds) const { return Scale(Vec2(to, to), seconds); }
  TweenHandle Scale(Vec2 to, float seconds) const;
  TweenHandle Turn(float toDegrees, float seconds) const;
  TweenHandle Resize(Vec2 to, float seconds) const;

  // These swing out and die down to where they began.
  TweenHandle Punch(float extraScale, float seconds) const;
  TweenHandle Shake(Vec2 reach, float seconds) const;
  TweenHandle Wobble(float degrees, float seconds) const;

 protected:
  // Tweens any property of `object`, which must be the target or its node.
  template <class Value, class T, class Get, class Set>
  TweenHandle Property(T& object, Get get, Set set, Value to, float seconds) const {
    return Start(seconds, [&object, get, set, to]() -> Tweens::Pose {
      return [&object, set, to, from = Value(std::invoke(get, object))](float t) {
        std::invoke(set, object, Lerp(from, to, t));
      };
    });
  }

 private:
  TweenHandle Start(float seconds, std::function<Tweens::Pose()> begin) const;

  Node& node;
  Owner target;
};

// The motions of a node, and those of its component that the component has the properties for.
template <class T>
class Tweener : public NodeTweener {
 public:
  explicit Tweener(T& component) : NodeTweener(component.GetNode(), component), component(component) {}

  TweenHandle Fade(float to, float seconds) const { return Property(component, &T::Alpha, &T::SetAlpha, to, seconds); }
  TweenHandle Tint(Color to, float seconds) const { return Property(component, &T::Tint, &T::SetTint, to, seconds); }
  TweenHandle Fill(float to, float seconds) const {
    return Property(component, &T::FillAmount, &T::SetFillAmount, to, seconds);
  }

 private:
  T& component;
};

}  // namespace pelmora
