// The bomb: a round shell with a burning fuse and the moves left on a label, drawn just in front of its bird.
#include "birds/bird_base.h"
#include "birds/boom_extral.h"
#include "birds/extral_play_controller.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/rig.h"
#include "engine/scene/template.h"

namespace pelmora {
namespace {

constexpr std::string_view kPath = "Extrals/Boom";
// In the rig's canvas units, as the bird's.
constexpr float kRigScale = 1.0f / 55;
// Low at the bird's left side, with the count on the shell, so that neither hides the bird: the bird's body ends
// about 0.7 from its middle, the next bird on the perch begins about 2.1 away, and a lesson's hand, which touches
// the bird's feet from below, reaches out to its right.
constexpr Vec2 kShellAt{-1.1f, 0.45f};
constexpr Vec2 kLabelAt{-1.1f, 0.53f};
// Big enough to read on a phone: its digits stand at least 11 pixels high on a window 540 wide.
constexpr Vec2 kLabelSize{84, 60};
constexpr float kLabelFontSize = 46;
constexpr Vec2 kSparkAt{-0.83f, 1.2f};
constexpr float kSparkSize = 0.6f;
constexpr float kBlastSize = 2.6f;
// In front of the birds that hide the bomb's bird, so that its count stays in sight.
constexpr int kLayerBase = 160;

void BuildBoom(Node& root) {
  Node& body = root.AddChild("body", {.at = kShellAt}).SetScale(kRigScale);
  Rig& ske = body.Add<Rig>("bomb");
  Node& fuse = root.AddChild("fxFuse", {.at = kSparkAt, .size = {kSparkSize, kSparkSize}});
  // A glow around the rig's own spark while the fuse burns.
  Image& spark = fuse.Add<Image>("fx/glow", Color::Hex(0xFFB43C, 0.8f));
  fuse.Tween().Scale(1.3f, 0.15f).Loops(-1, Loop::Yoyo);
  Node& blast = root.AddChild("fxExplosion", {.at = kShellAt, .size = {kBlastSize, kBlastSize}});
  Image& fire = blast.Add<Image>("extrals/blast");
  Node& holder = root.AddChild("coolDownObj", {.at = kLabelAt});
  Node& text = holder.AddChild("coolDownTxt", {.size = kLabelSize}).SetScale(kRigScale);
  Label& label = text.Add<Label>("", TextStyle{.size = kLabelFontSize,
                                               .weight = FontWeight::ExtraBold,
                                               .color = Color::Hex(0xFFFFFF),
                                               .outlineWidth = 4,
                                               .outlineColor = Color::Hex(0x15161F)});
  ExtralLayer& layer = root.Add<ExtralLayer>(std::vector<ExtralLayer::Record>{
      {.graphic = ske, .firstLayer = 0},
      {.graphic = spark, .firstLayer = 1},
      {.graphic = label, .firstLayer = 2},
      {.graphic = fire, .firstLayer = 3},
  });
  BoomExtral& boom = root.Add<BoomExtral>(BoomExtral::Links{
      .boomSke = ske,
      .coolDownObj = holder,
      .coolDownTxt = label,
      .fxFuse = fuse,
      .fxExplosion = blast,
      .boomLayer = layer,
  });
  boom.LayerBase = kLayerBase;
}

const struct RegisterBoom {
  RegisterBoom() {
    static const RegisteredTemplate boom(kPath, BuildBoom);
    ExtralPlayController::RegisterTemplate(ExtralPlayType::Boom, std::string(kPath));
  }
} kBoom;

}  // namespace
}  // namespace pelmora
