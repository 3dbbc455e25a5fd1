// The locked stand: a little roofed stand with iron bars over its bird, a row of padlocks across the bars, and a key
// in the colour of each lock that hangs under its own bird.
#include "birds/extral_play_controller.h"
#include "birds/lock_stand_extral.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rig.h"
#include "engine/scene/template.h"

namespace pelmora {
namespace {

constexpr std::string_view kPath = "Extrals/LockStand";
constexpr std::string_view kLockPath = "Extrals/StandLock";
constexpr std::array<std::string_view, LockStandExtral::kMostKeys> kKeyPaths{"Extrals/StandKey1", "Extrals/StandKey2",
                                                                             "Extrals/StandKey3"};
constexpr std::array<std::string_view, LockStandExtral::kMostKeys> kKeySprites{
    "extrals/stand_key_gold", "extrals/stand_key_blue", "extrals/stand_key_red"};
constexpr float kRigScale = 1.0f / 55;
// The band across the bars, in the bird's units.
constexpr float kLockRowHeight = 0.86f;
constexpr float kLockRowHalf = 0.95f;
constexpr Vec2 kKeySize{0.5f, 0.75f};
// In front of the bird it holds and of the birds that hide it; a lock one step further.
constexpr int kLayerBase = 160;

void BuildStand(Node& root) {
  Node& body = root.AddChild("body");
  Rig& stand = body.AddChild("skeGrade").SetScale(kRigScale).Add<Rig>("stand");
  Node& parentLock = body.AddChild("parentLock");
  Node& left = body.AddChild("posLeftLock", {.at = {-kLockRowHalf, kLockRowHeight}});
  Node& right = body.AddChild("posRightLock", {.at = {kLockRowHalf, kLockRowHeight}});
  PrisonLockStand& prison = root.Add<PrisonLockStand>(PrisonLockStand::Links{
      .body = body, .skeGrade = stand, .parentLock = parentLock, .posLeftLock = left, .posRightLock = right});
  LockStandExtral& extral = root.Add<LockStandExtral>(LockStandExtral::Links{
      .keysTemplate = {kKeyPaths.begin(), kKeyPaths.end()},
      .locksTemplate = std::string(kLockPath),
      .currentPrison = prison,
      .cageLayer = root.Add<ExtralLayer>(std::vector<ExtralLayer::Record>{{.graphic = stand, .firstLayer = 0}}),
  });
  extral.LayerBase = kLayerBase;
}

void BuildLock(Node& root) {
  root.SetScale(kRigScale);
  Rig& lock = root.Add<Rig>("padlock");
  root.Add<ExtralLayer>(std::vector<ExtralLayer::Record>{{.graphic = lock, .firstLayer = 1}});
}

void BuildKey(Node& root, std::string_view sprite) {
  root.SetSize(kKeySize);
  Image& image = root.Add<Image>(std::string(sprite));
  root.Add<ExtralLayer>(std::vector<ExtralLayer::Record>{{.graphic = image, .firstLayer = 0}});
}

const struct RegisterStand {
  RegisterStand() {
    static const RegisteredTemplate stand(kPath, BuildStand);
    static const RegisteredTemplate lock(kLockPath, BuildLock);
    static const RegisteredTemplate gold(kKeyPaths[0], [](Node& root) { BuildKey(root, kKeySprites[0]); });
    static const RegisteredTemplate blue(kKeyPaths[1], [](Node& root) { BuildKey(root, kKeySprites[1]); });
    static const RegisteredTemplate red(kKeyPaths[2], [](Node& root) { BuildKey(root, kKeySprites[2]); });
    ExtralPlayController::RegisterTemplate(ExtralPlayType::LockStand, std::string(kPath));
  }
} kStand;

}  // namespace
}  // namespace pelmora
