/*
 * Builds the two kept effect controllers with their canvases and the templates they copy. A burst
 * template stacks several particle styles under one root that hides itself on a timer, and the
 * money template wires icon, texts and plate into a MoneyEffect. Both kinds start inactive, so a
 * copy does nothing until it is taken out and shown.
 */
#include "shell/effects/effects_view.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "shell/effects/bursts.h"
#include "shell/effects/disable_me.h"
#include "shell/effects/fx_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/popups/rewards/reward_element_view.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

using namespace bursts;
using skin::kGold;
using skin::kSunlight;

// Above the scene's own widgets, and beneath its tutorials and popups.
constexpr Sorting kBurstSorting{Layer::UI, 500};
// Above every popup, and beneath the fade between scenes.
constexpr Sorting kFlySorting{Layer::Overlay, -100};

constexpr Color kSpark = Color::Hex(0x9FE4FF);
constexpr Color kLeaf = Color::Hex(0xB6F56B);
constexpr Color kBlush = Color::Hex(0xFFA6CE);

// The canvas is a root node because it has to be kept across scenes, and the copies made under it
// are kept along with it.
Node& MakeKeptCanvas(std::string name, Sorting sorting) {
  Node& root = Node::MakeRoot(std::move(name));
  root.KeepAcrossScenes();
  Canvas::AddTo(root, sorting);
  return root;
}

// The lifetime must outlast the longest particle in the styles, or the node is hidden while some
// are still in view. Stars last up to 0.95 seconds, so 1 is enough for them, but confetti lasts up
// to 2 and its burst gets 2.1. The styles are moved into the builder because it runs later, for
// each copy.
Template Burst(std::string name, float lifetime, std::vector<ParticleStyle> styles) {
  return {std::move(name), [lifetime, styles = std::move(styles)](Node& root) {
            for (const ParticleStyle& style : styles) root.AddChild("emitter").Add<Particles>(style);
            // Made inactive before DisableMe is added, so that the timer starts when a copy is
            // shown and not while it is being built.
            root.SetActive(false).Add<DisableMe>(lifetime);
          }};
}

// Behind a notice's one line of text.

void BuildMoneyEffect(Node& root) {
  // Everything visible hangs on this child. The root holds the starting place and the shared
  // alpha, while the child pops, climbs and flies relative to it.
  Node& child = root.AddChild("childObj");
  root.Add<MoneyEffect>(MoneyEffect::Links{
      .canvasGroup = root.Add<CanvasGroup>(),
      .childObj = child,
      .iconItem = skin::Icon(child, "iconItem", {.size = 120}),
      .addValueTxt = skin::Number(child, "addValueTxt", {.at = {0, -88}, .size = {280, 90}, .fontSize = 66}),
      .textBack =
          skin::Card(child, "textBack", {.size = {400, MoneyEffect::kNoticePlateHeight}, .tone = skin::Tone::Blue}),
      .textContent = skin::Number(child, "textContent", {.size = {900, 90}, .fontSize = 52}),
      .unlimitedObj = MakeUnlimitedMark(child, {52, 46}, 72),
  });
  root.SetActive(false);
}

}  // namespace

// Every TypeFX needs an entry here, because TemplateOf looks the type up with `at`, which throws
// for a missing one.
FXController& MakeFXController() {
  using enum FXController::TypeFX;
  Node& root = MakeKeptCanvas("FXController", kBurstSorting);
  std::map<FXController::TypeFX, Template> templates{
      {Combine, Burst("Combine", 1, {Puffs(130, 7), Ring(130, kBlush), Sparkles(150, 10, {kWhite, kBlush})})},
      {ExplosionLightning,
       Burst("ExplosionLightning", 1, {Flash(220, kSpark), Ring(190, kSpark), Sparkles(220, 18, {kWhite, kSpark})})},
      {DoneRequiremnent, Burst("DoneRequiremnent", 1, {Ring(130, kLeaf), Sparkles(140, 12, {kWhite, kLeaf, kGold})})},
      {ClaimStarChestHome, Burst("ClaimStarChestHome", 1, {Flash(110, kSunlight), Sparkles(120, 9, {kWhite, kGold})})},
      {CompleteElementStory, Burst("CompleteElementStory", 2.1f,
                                   {Puffs(260, 12), Ring(320, kSunlight), Confetti(330, 36), Stars(280, 9),
                                    Sparkles(320, 16, {kWhite, kGold})})},
      {MergeTile,
       Burst("MergeTile", 1,
             {Flash(100, kSunlight), Ring(105, kWhite), Stars(140, 3), Sparkles(130, 9, {kWhite, kSunlight, kGold})})},
  };
  return root.Add<FXController>(root, std::move(templates));
}

MoneyEffectController& MakeMoneyEffectController() {
  // This canvas sorts above the popups, so a reward can fly out of one without passing behind it.
  Node& root = MakeKeptCanvas("MoneyEffectController", kFlySorting);
  return root.Add<MoneyEffectController>(root, Template("MoneyEffect", BuildMoneyEffect));
}

}  // namespace pelmora
