// Sleep: a little night bubble over each sleeping bird, and a red alarm clock at the feet of the bird that wakes them.
#include "birds/extral_play_controller.h"
#include "birds/sleep_bird_extral.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rig.h"
#include "engine/scene/template.h"

namespace pelmora {
namespace {

constexpr std::string_view kPath = "Extrals/SleepBird";
constexpr std::string_view kMarkerPath = "Extrals/SleepMark";
constexpr float kRigScale = 1.0f / 55;
// Beside the bird's feet, so that the bird's kind stays readable.
constexpr Vec2 kClockAt{0.6f, 0.42f};
// In the bird rig's canvas units: over the back of the head.
constexpr Vec2 kMarkAt{-8, 118};
constexpr Vec2 kMarkSize{40, 40};
constexpr float kBob = 6;
constexpr float kBobTime = 1.1f;
// In front of the bird and of the birds that hide it.
constexpr int kLayerBase = 160;

void BuildMarker(Node& root) {
  Node& mark = root.AddChild("mark", {.at = kMarkAt, .size = kMarkSize});
  Image& image = mark.Add<Image>("extrals/sleep_mark");
  mark.Tween().MoveY(kMarkAt.y + kBob, kBobTime).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  root.Add<ExtralLayer>(std::vector<ExtralLayer::Record>{{.graphic = image, .firstLayer = 0}});
}

void BuildSleep(Node& root) {
  Node& body = root.AddChild("body", {.at = kClockAt});
  Rig& clock = body.AddChild("clock").SetScale(kRigScale).Add<Rig>("clock");
  SleepBirdExtral& extral = root.Add<SleepBirdExtral>(SleepBirdExtral::Links{
      .body = body,
      .clockSke = clock,
      .zSleepTemplate = std::string(kMarkerPath),
      .clockLayer = root.Add<ExtralLayer>(std::vector<ExtralLayer::Record>{{.graphic = clock, .firstLayer = 0}}),
  });
  extral.LayerBase = kLayerBase;
}

const struct RegisterSleep {
  RegisterSleep() {
    static const RegisteredTemplate marker(kMarkerPath, BuildMarker);
    static const RegisteredTemplate sleep(kPath, BuildSleep);
    ExtralPlayController::RegisterTemplate(ExtralPlayType::SleepBird, std::string(kPath));
  }
} kSleep;

}  // namespace
}  // namespace pelmora
