/*
 * Gives tests a bare canvas and a simulated pointer. Each gesture queues an event in window
 * coordinates and steps a frame, so the engine has handled it when the call returns.
 */
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace pelmora {

// An empty canvas and a finger. Points are canvas units from the middle of the screen.
class CanvasTest : public EngineTest {
 protected:
  CanvasTest() { Canvas::AddTo(canvas, {Layer::UI}); }

  static Vec2 InWindow(Vec2 point) { return Camera::WorldToWindow(point * Camera::CanvasScale()); }

  void PressAt(Vec2 point) {
    Input::QueuePress(InWindow(point));
    Step();
  }
  void SlideTo(Vec2 point, int frames = 1) {
    // Taken once, so the steps are even: with 4 frames the pointer stops at 1/4, 1/2, 3/4 and the
    // end.
    const Vec2 from = Camera::WorldToWindow(Input::PointerPosition());
    for (int frame = 1; frame <= frames; ++frame) {
      Input::QueueMove(Lerp(from, InWindow(point), static_cast<float>(frame) / static_cast<float>(frames)));
      Step();
    }
  }
  void Lift() {
    Input::QueueRelease(Camera::WorldToWindow(Input::PointerPosition()));
    Step();
  }
  void TapAt(Vec2 point) {
    PressAt(point);
    Lift();
  }

  Node& canvas = Node::MakeRoot("canvas");
};

}  // namespace pelmora
