/*
 * Switches scenes at the end of a frame. `Load` and `LoadInBackground` note a request, which
 * `EndFrame` counts down and then carries out: it destroys the old scene, posts `unloaded`, resets
 * the camera, builds the new roots and posts `loaded`. A later request replaces one still waiting.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <optional>

#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"

namespace pelmora {
namespace {

constexpr int kBackgroundFrames = 12;
constexpr float kReadyProgress = 0.9f;

std::string current;
std::optional<std::string> next;
int framesLeft = 0;
bool isUnloading = false;

std::map<std::string, std::function<void()>, std::less<>>& Registry() {
  // Made at first use, since a `RegisteredScene` in another file may register before this file's
  // own statics are set up.
  static std::map<std::string, std::function<void()>, std::less<>> registry;
  return registry;
}

void Request(std::string_view name, int frames) {
  if (!Scenes::Exists(name)) return Log::Error("There is no scene named {}", name);
  next = name;
  framesLeft = frames;
}

}  // namespace

void Scenes::Register(std::string_view name, std::function<void()> build) {
  Registry()[std::string(name)] = std::move(build);
}

bool Scenes::Exists(std::string_view name) { return Registry().contains(name); }
void Scenes::Load(std::string_view name) { Request(name, 0); }
void Scenes::LoadInBackground(std::string_view name) { Request(name, kBackgroundFrames); }
bool Scenes::IsLoading() { return next.has_value(); }
// With 12 frames left it gives 0, with 6 left 0.45, and with none 0.9.
float Scenes::LoadProgress() { return kReadyProgress * (1 - static_cast<float>(framesLeft) / kBackgroundFrames); }
const std::string& Scenes::Current() { return current; }
bool Scenes::IsUnloading() { return isUnloading; }

void Scenes::EndFrame() {
  if (!next) return;
  if (framesLeft > 0) {
    --framesLeft;
    return;
  }
  // Cleared before any hook or builder runs, so a `Load` made by one of them is kept for a later
  // `EndFrame`.
  const std::string name = *std::exchange(next, std::nullopt);

  isUnloading = true;
  World::DestroyScene();
  isUnloading = false;
  if (!current.empty()) unloaded.Post(current);

  current = name;
  Camera::Reset();
  World::BuildRoots(Registry().at(name));
  loaded.Post(current);
}

void Scenes::UnloadForGood() {
  isUnloading = true;
  World::DestroyAll();
  isUnloading = false;
  current.clear();
  next.reset();
}

}  // namespace pelmora
