#pragma once

#include "engine/graphics/graphic.h"

namespace pelmora::skin {

// A share of a motion whose full swing spans `pixels`, in whole pixels of that swing: a slow motion then changes the
// picture only a few times a second, where it would otherwise shift by a fraction of a pixel every frame.
float InWholePixels(float share, float pixels);
// The window pixels that the node's width spans.
float PixelsAcross(const Node& node);

// A motion that repeats for as long as its component runs, in real time: `node.Add<skin::Pulse>()`. It plays on top of
// whatever else moves the node, and leaves the node at rest when it is disabled.
class IdleMotion : public Component {
 protected:
  explicit IdleMotion(float period) : period(period) {}

  // Shows the motion at a phase from 0 to 1. Phase 0 is the pose at rest.
  virtual void Pose(float phase) = 0;

  // One property of the node. A value that the motion did not write itself becomes the new value at rest.
  template <class T>
  struct Overlay {
    T Apply(T current, auto change) {
      if (current != written) rest = current;
      return written = change(rest);
    }

    T rest{};
    T written{};
  };

 private:
  void OnFrame() override;
  void OnDisable() override;

  float period;
  float progress = 0;
};

// Swells and shrinks, to draw the eye to a button.
class Pulse : public IdleMotion {
 public:
  explicit Pulse(float growth = 0.05f, float period = 1.3f) : IdleMotion(period), growth(growth) {}

 private:
  void Pose(float phase) override;

  float growth;
  Overlay<Vec2> scale;
};

// Floats to and fro.
class Bob : public IdleMotion {
 public:
  explicit Bob(Vec2 reach = {0, 10}, float period = 2.4f) : IdleMotion(period), reach(reach) {}

 private:
  void Pose(float phase) override;

  Vec2 reach;
  Overlay<Vec2> position;
};

// Rests, then rattles for a moment, like a chest that wants opening.
class Wiggle : public IdleMotion {
 public:
  explicit Wiggle(float degrees = 10, float period = 2.6f) : IdleMotion(period), degrees(degrees) {}

 private:
  void Pose(float phase) override;

  float degrees;
  Overlay<float> rotation;
};

// Turns clockwise.
class Spin : public IdleMotion {
 public:
  explicit Spin(float period = 24) : IdleMotion(period) {}

 private:
  void Pose(float phase) override;

  Overlay<float> rotation;
};

// Sends a streak of light across the node now and then.
class Shine : public IdleMotion {
 public:
  explicit Shine(float period = 3.2f) : IdleMotion(period) {}

 private:
  void OnCreate() override;
  void Pose(float phase) override;

  Ref<Graphic> streak;
};

}  // namespace pelmora::skin
