// The rope: a short twisted cord from one bird's feet to another bird's breast.
#include "birds/extral_play_controller.h"
#include "birds/rope_extral.h"
#include "engine/scene/template.h"

namespace pelmora {
namespace {

constexpr std::string_view kPath = "Extrals/Rope";
constexpr std::string_view kRopePath = "Extrals/RopeBridge";
// Few points are enough for a rope that spans a perch or two, and they keep it stiff enough to read as a rope.
constexpr int kPoints = 14;
constexpr float kWidth = 0.26f;

void BuildRope(Node& root) {
  Node& parentRopes = root.AddChild("parentRopes");
  root.Add<RopeExtral>(RopeExtral::Links{.ropeBridgeTemplate = std::string(kRopePath), .parentRopes = parentRopes});
}

void BuildBridge(Node& root) {
  Node& start = root.AddChild("start");
  RopeBridge& rope = root.Add<RopeBridge>(start);
  rope.segmentLength = kPoints;
  rope.lineWidth = kWidth;
}

const struct RegisterRope {
  RegisterRope() {
    static const RegisteredTemplate rope(kPath, BuildRope);
    static const RegisteredTemplate bridge(kRopePath, BuildBridge);
    ExtralPlayController::RegisterTemplate(ExtralPlayType::Rope, std::string(kPath));
  }
} kRope;

}  // namespace
}  // namespace pelmora
