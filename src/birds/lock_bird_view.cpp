// The cage: golden bars over its bird, and a key that hangs under another bird.
#include "birds/extral_play_controller.h"
#include "birds/lock_bird_extral.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rig.h"
#include "engine/scene/template.h"

namespace pelmora {
namespace {

constexpr std::string_view kPath = "Extrals/LockBird";
constexpr float kRigScale = 1.0f / 55;
constexpr Vec2 kLockAt{0, 0.85f};
constexpr Vec2 kKeySize{0.5f, 0.75f};
// In front of the bird it holds and of the birds that hide it.
constexpr int kLayerBase = 160;

void BuildCage(Node& root) {
  Rig& cage = root.AddChild("body").SetScale(kRigScale).Add<Rig>("cage");
  Node& posLock = root.AddChild("posLock", {.at = kLockAt});
  Node& key = root.AddChild("key", {.size = kKeySize});
  Image& keyImage = key.Add<Image>("extrals/key");
  LockBirdExtral& extral = root.Add<LockBirdExtral>(LockBirdExtral::Links{
      .key = key,
      .skeGrade = cage,
      .posLock = posLock,
      .keyLayer = key.Add<ExtralLayer>(std::vector<ExtralLayer::Record>{{.graphic = keyImage, .firstLayer = 0}}),
      .cageLayer = root.Add<ExtralLayer>(std::vector<ExtralLayer::Record>{{.graphic = cage, .firstLayer = 0}}),
  });
  extral.LayerBase = kLayerBase;
}

const struct RegisterCage {
  RegisterCage() {
    static const RegisteredTemplate cage(kPath, BuildCage);
    ExtralPlayController::RegisterTemplate(ExtralPlayType::LockBird, std::string(kPath));
  }
} kCage;

}  // namespace
}  // namespace pelmora
