#include "engine/ui/scene_fade.h"

#include "engine/core/log.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/scene/scenes.h"

namespace pelmora {
namespace {

// The frame that builds a scene is a long one, and must not swallow the fade.
constexpr float kLongestStep = 1.0f / 20;

Ref<SceneFade> current;

}  // namespace

void SceneFade::To(std::string scene, Color color, float rate) {
  if (current) return Log::Debug("Already Fading");
  Node& cover = Node::MakeRoot("SceneFade");
  cover.KeepAcrossScenes();
  Canvas::AddTo(cover, {Layer::Overlay});
  cover.Add<Image>(Sprite(), color.WithAlpha(0)).SetTakesTaps(true);
  current = cover.Add<SceneFade>();
  current->StartRoutine(current->Run(std::move(scene), rate));
}

bool SceneFade::IsFading() { return static_cast<bool>(current); }

Routine SceneFade::Run(std::string scene, float rate) {
  co_await FadeTo(1, rate);
  Scenes::Load(scene);
  co_await Until([] { return !Scenes::IsLoading(); });
  co_await FadeTo(0, rate);
  GetNode().Destroy();
}

// In real time: with the game paused, a cover that never moved would block the screen for good.
Routine SceneFade::FadeTo(float alpha, float rate) {
  Image& cover = *GetNode().Get<Image>();
  while (cover.Alpha() != alpha) {
    co_await NextFrame();
    const float step = rate * std::min(FrameTime::Delta(TimeKind::Real), kLongestStep);
    cover.SetAlpha(std::clamp(alpha, cover.Alpha() - step, cover.Alpha() + step));
  }
}

}  // namespace pelmora
