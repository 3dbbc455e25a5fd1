#include "shell/widgets/screen_fit.h"

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"

namespace pelmora {
namespace {

constexpr Vec2 kTallPhone{1080, 2340};
constexpr float kBackgroundOverhang = 0.05f;

float ScreenAspect() { return Screen::Size().x / Screen::Size().y; }

}  // namespace

void CameraFitWidth::OnCreate() { Camera::SetHalfHeight(initialSize * targetAspect / ScreenAspect()); }

void MatchWidth::OnFirstFrame() {
  Camera::SetHalfHeight(sceneWidth / kTallPhone.x * kTallPhone.y / 2);
  // The backdrop fit's trace lines read as they always have, odd as some look, since searches of old logs look for
  // them.
  Log::Debug("desiredHalfHeight {}", Camera::HalfHeight());
}

void BackgroundFitAll::OnFirstFrame() {
  const float aspect = ScreenAspect();
  GetNode().SetScale(targetAspect < aspect ? aspect / targetAspect + kBackgroundOverhang : 1);
  Log::Debug("A background for aspect {} is scaled by {} at aspect {}", targetAspect, GetNode().Scale().x, aspect);
}

}  // namespace pelmora
