/*
 * Builds the nodes of a flying item and links them to its ItemFXView. The visible parts share one
 * body, which the view scales for the pop, while the fade group sits on the root above it and so
 * covers them together.
 */
#include "board/boosters/item_fx_view.h"
#include "engine/graphics/canvas_group.h"
#include "shell/effects/bursts.h"
#include "shell/popups/rewards/reward_element_view.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  Node& body = root.AddChild("parentScale");
  skin::Glow(body, "glow", {.size = 320});
  bursts::Mix(body, "twinkles", {}, {bursts::Twinkles({220, 220}, 10)});
  const ItemFXView::Links links{
      .iconImg = skin::Icon(body, "iconImg", {.size = 170}),
      .valueTxt = skin::Number(body, "valueTxt", {.at = {0, -92}, .on = skin::On::Dark, .fontSize = 68}),
      .unlimitedObj = MakeUnlimitedMark(body, {64, 64}, 80),
      .canvasGruop = root.Add<CanvasGroup>(),
      .parentScale = body,
  };
  root.Add<ItemFXView>(links);
}

}  // namespace

Template ItemFXTemplate() { return {"ItemFXView", Build}; }

}  // namespace pelmora
