// Three ways of fitting the picture to the shape of the screen.
#pragma once

#include "engine/scene/component.h"

namespace pelmora {

constexpr float kReferenceAspect = 9.0f / 16;

// Sizes the camera so that every screen shows as much width as the reference shape does at `initialSize`.
class CameraFitWidth : public Component {
 public:
  explicit CameraFitWidth(float initialSize = 11.04f, float targetAspect = kReferenceAspect)
      : initialSize(initialSize), targetAspect(targetAspect) {}

 private:
  void OnCreate() override;

  float initialSize;
  float targetAspect;
};

// Sizes the camera so that `sceneWidth` world units fit across a 1080 x 2340 phone, whatever the real screen is.
class MatchWidth : public Component {
 public:
  explicit MatchWidth(float sceneWidth = 10) : sceneWidth(sceneWidth) {}

 private:
  void OnFirstFrame() override;

  float sceneWidth;
};

// Enlarges a background on screens that are wider than it was drawn for.
class BackgroundFitAll : public Component {
 public:
  explicit BackgroundFitAll(float targetAspect = kReferenceAspect) : targetAspect(targetAspect) {}

 private:
  void OnFirstFrame() override;

  float targetAspect;
};

}  // namespace pelmora
