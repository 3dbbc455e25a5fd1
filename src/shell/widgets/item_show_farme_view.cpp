#include "shell/widgets/item_show_farme.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  root.SetSize({270, 120});
  Node& content = root.AddChild("contentRect", {.size = root.Size()});
  // Its left end stays off the screen, even as the slide overshoots.
  skin::Strip(content, "plate", {.at = {-55, 0}, .size = {380, 104}, .sprite = "ui/track"});
  const ItemShowFarme::Links links{
      .iconItemImg = skin::Icon(content, "iconItemImg", {.at = {-66, 4}, .size = 112}),
      .numItemTxt = skin::Number(content, "numItemTxt", {.at = {52, 0}, .size = {120, 80}, .on = skin::On::Dark}),
      .contentRect = content,
  };
  root.Add<ItemShowFarme>(links);
}

}  // namespace

Template ItemShowFarmeTemplate() { return {"ItemShowFarme", Build}; }

}  // namespace pelmora
