/*
 * Builds the flying count as a child of its target, which makes the target's middle the x of 0
 * that ShowStar slides to.
 */
#include "engine/graphics/canvas_group.h"
#include "home/chests/start_chest_effect.h"
#include "skin/skin.h"

namespace pelmora {

StartChestEffect& MakeStartChestEffect(Node& target, std::string icon) {
  Node& node = target.AddChild("starClaim");
  auto& group = node.Add<CanvasGroup>();
  // Unseen until ShowStar fades it in, and it lets taps through to the button beneath.
  group.SetAlpha(0);
  group.SetBlocksTaps(false);
  Node& flash = skin::Glow(node, "fxStarClaim", {.size = 260}).GetNode().SetActive(false);
  skin::Icon(node, "icon", {.size = 100, .sprite = std::move(icon)});
  Label& count = skin::Number(node, "numStarAddTxt", {.at = {30, -44}, .size = {150, 70}, .on = skin::On::Dark});
  return node.Add<StartChestEffect>(StartChestEffect::Links{flash, count, group});
}

}  // namespace pelmora
