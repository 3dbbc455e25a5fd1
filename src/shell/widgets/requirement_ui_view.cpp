#include "engine/graphics/canvas_group.h"
#include "shell/widgets/requirement_ui.h"
#include "skin/skin.h"

namespace pelmora {

RequirementUI& MakeRequirementUI(Node& parent) {
  // A card of its own under the HUD's top row: a rope from the top would run through the level's title.
  Node& root = parent.AddChild("RequirementUI", {.size = {150, 170}});
  skin::Card(root, "broadImg", {});
  const RequirementUI::Links links{
      .iconImg = skin::Icon(root, "iconImg", {.at = {0, 22}, .size = 104}),
      .tickedImg = skin::Icon(root, "tickedImg", {.at = {54, -54}, .size = 68, .sprite = "icon/done"}),
      .requireTxt = skin::Number(root, "requireTxt", {.at = {0, -46}, .size = {110, 64}, .fontSize = 48}),
      .group = root.Add<CanvasGroup>(),
  };
  links.tickedImg->GetNode().SetScale(0).SetActive(false);
  return root.Add<RequirementUI>(links);
}

}  // namespace pelmora
