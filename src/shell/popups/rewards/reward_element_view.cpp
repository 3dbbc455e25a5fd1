/*
 * Builds the node tree of a reward and collects the links that its component needs.
 * BuildRewardElement makes the shared parts, MakeRewardElement puts them under a new node with a
 * RewardElement, and BuildItemShow maps them to the links of an ItemShowBase. Marks and effects
 * start hidden, and the components switch them on.
 */
#include "shell/popups/rewards/reward_element_view.h"

#include "engine/graphics/canvas_group.h"
#include "shell/effects/bursts.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

Node& MakeHalo(Node& root, float size) {
  // Raised by the same share of the size as the icon, so that the light is centred on it.
  Node& halo = root.AddChild("rotateObj", {.at = {0, size * 0.08f}});
  skin::Glow(halo, "glow", {.size = size * 1.6f, .tint = bursts::kEmber.WithAlpha(0.7f)}).SetAdditive();
  skin::Sunburst(halo, "rays", {.size = size * 1.25f, .tint = skin::kGold.WithAlpha(0.5f)}).SetAdditive();
  bursts::Mix(halo, "sparkles", {}, {bursts::Sparkles(size * 0.7f, 7, {kWhite, skin::kGold})});
  // RewardElement reveals it when the pop-in ends.
  return halo.SetActive(false);
}

}  // namespace

// Places and sizes everything as a share of options.size, so a reward keeps its proportions. At
// 200 the icon is 136 wide and raised by 16, and the number sits 66 from the centre on the other
// side. textScale enlarges only the fonts, not the boxes around them.
RewardElement::Links BuildRewardElement(Node& root, const RewardElementOptions& options) {
  const float size = options.size;
  root.SetSize({size, size});
  if (options.hasWell) skin::Well(root, "well", {});
  // Stays null for a plain reward, which RewardElement allows by checking before it shows the
  // halo.
  const Ref<Node> halo = options.isCelebrated ? &MakeHalo(root, size) : nullptr;

  Image& icon = skin::Icon(root, "iconImg", {.at = {0, size * 0.08f}, .size = size * 0.68f});
  if (options.isCelebrated) icon.GetNode().Add<skin::Bob>(Vec2(0, size * 0.025f));
  // The unlimited mark uses this offset and the ×2 mark its mirror image in x, so the two do not
  // cover each other.
  const Vec2 corner{size * 0.28f, size * 0.34f};
  RewardElement::Links links{
      .iconImg = icon,
      .valueTxt = skin::Number(
          root, "valueTxt",
          {.at = {0, -size * 0.33f}, .size = {size, size * 0.38f}, .fontSize = size * 0.28f * options.textScale}),
      .unlimitedObj = MakeUnlimitedMark(root, corner, size * 0.36f),
      .x2ItemObj = skin::Number(root, "x2ItemObj",
                                {.at = {-corner.x, corner.y},
                                 .size = {size * 0.44f, size * 0.34f},
                                 .tone = skin::Tone::Red,
                                 .text = "×2",
                                 .fontSize = size * 0.26f * options.textScale})
                       .GetNode()
                       .SetActive(false),
      .rotateObj = halo,
  };
  if (options.isCelebrated) {
    links.fxXValueObj =
        bursts::Mix(root, "fxXValueObj", {}, {bursts::Ring(size, skin::kSunlight), bursts::Stars(size, 8)})
            .SetActive(false);
  }
  return links;
}

RewardElement& MakeRewardElement(Node& parent, std::string name, Vec2 at, const RewardElementOptions& options) {
  Node& root = parent.AddChild(std::move(name), {.at = at});
  return root.Add<RewardElement>(BuildRewardElement(root, options));
}

ItemShowBase& BuildItemShow(Node& root, const RewardElementOptions& options) {
  const RewardElement::Links parts = BuildRewardElement(root, options);
  parts.valueTxt->GetNode().SetName("amountTxt");
  // ItemShowBase has no link to the halo and could not reveal it later, so it is switched on here.
  if (parts.rotateObj) parts.rotateObj->SetActive(true);
  return root.Add<ItemShowBase>(ItemShowBase::Links{
      .body = root.Add<CanvasGroup>(),
      .iconImg = parts.iconImg,
      .amountTxt = parts.valueTxt,
      .unlimitedObj = parts.unlimitedObj,
      .fxXValueObj = parts.fxXValueObj,
  });
}

Node& MakeUnlimitedMark(Node& parent, Vec2 at, float size) {
  return skin::Icon(parent, "unlimitedObj", {.at = at, .size = size, .sprite = "rewards/unlimited"})
      .GetNode()
      .SetActive(false);
}

}  // namespace pelmora
