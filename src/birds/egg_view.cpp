// The egg: a speckled shell over its bird, and a mallet of the shell's colour that hangs under another bird.
#include "birds/egg_lock_bird_extral.h"
#include "birds/extral_play_controller.h"
#include "birds/level_config.h"
#include "engine/graphics/image.h"
#include "engine/graphics/rig.h"
#include "engine/scene/template.h"

namespace pelmora {
namespace {

constexpr std::string_view kPath = "Extrals/EggLock";
constexpr float kRigScale = 1.0f / 55;
// The shell's middle, where the hammer strikes.
constexpr Vec2 kStrikeAt{0, 0.9f};
constexpr Vec2 kHammerSize{0.72f, 0.96f};
constexpr Vec2 kShardsSize{2.4f, 2.4f};
// In front of the bird it holds and of the birds that hide it.
constexpr int kLayerBase = 160;
// The hammers, in the order of the egg's skins.
constexpr std::array<std::string_view, bird_rules::kEggSkins> kSkinColours{"sky", "rose", "sun"};

void BuildEgg(Node& root) {
  Rig& egg = root.AddChild("body").SetScale(kRigScale).Add<Rig>("egg");
  Node& posLock = root.AddChild("posLock", {.at = kStrikeAt});
  Node& shards = root.AddChild("fxEggDestroy", {.at = kStrikeAt, .size = kShardsSize});
  Image& shardsImage = shards.Add<Image>("extrals/egg_shards");
  Node& hammer = root.AddChild("hammer", {.size = kHammerSize});
  Image& hammerImage = hammer.Add<Image>(fmt::format("extrals/hammer_{}", kSkinColours.front()));
  std::vector<std::string> icons;
  for (const std::string_view colour : kSkinColours) icons.push_back(fmt::format("extrals/hammer_{}", colour));
  EggLockBirdExtral& extral = root.Add<EggLockBirdExtral>(EggLockBirdExtral::Links{
      .hammer = hammer,
      .hammerImg = hammerImage,
      .hammerIcon = std::move(icons),
      .skeEgg = egg,
      .posLock = posLock,
      .fxEggDestroy = shards,
      .eggExtralLayer = root.Add<ExtralLayer>(std::vector<ExtralLayer::Record>{
          {.graphic = egg, .firstLayer = 0}, {.graphic = shardsImage, .firstLayer = 1}}),
      .hammerLayer =
          hammer.Add<ExtralLayer>(std::vector<ExtralLayer::Record>{{.graphic = hammerImage, .firstLayer = 0}}),
  });
  extral.LayerBase = kLayerBase;
}

const struct RegisterEgg {
  RegisterEgg() {
    static const RegisteredTemplate egg(kPath, BuildEgg);
    ExtralPlayController::RegisterTemplate(ExtralPlayType::EggLock, std::string(kPath));
  }
} kEgg;

}  // namespace
}  // namespace pelmora
