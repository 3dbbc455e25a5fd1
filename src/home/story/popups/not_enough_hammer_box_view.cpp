/*
 * Lays out the popup for missing hammers and registers it under its path. The text is left empty
 * here, because the number is known only when the box is shown.
 */
#include "home/story/popups/not_enough_hammer_box.h"
#include "home/story/story_view.h"
#include "shell/popups/box_view.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  const skin::PopupParts popup = skin::Popup(AsPopupRoot(root), {.size = {920, 960}, .key = "s_need_hammers"});
  skin::Sunburst(popup.content, "rays", {.at = {0, 200}, .size = 520, .tint = skin::kGold});
  skin::Icon(popup.content, "hammer", {.at = {0, 200}, .size = 270, .sprite = "icon/hammer"})
      .GetNode()
      .Add<skin::Wiggle>();
  // Built ahead of the links, because two of them need it: the button itself and the hand, which
  // is attached to the button's node.
  Button& continueBtn =
      skin::Button(popup.content, "continueBtn", {.at = {0, 95}, .anchor = anchor::kBottom, .key = "s_story_play"});

  const NotEnoughHammerBox::Links links{
      .hammerLeftTxt = skin::Body(popup.content, "hammerLeftTxt", {.at = {0, -70}}),
      .continueBtn = continueBtn,
      .closeBtn = popup.closeBtn,
      .handTutObj = MakePointingHand(continueBtn.GetNode(), "handTutObj").SetPosition({150, 0}),
  };
  root.Add<NotEnoughHammerBox>(FrameOf(popup), links);
}

const RegisteredTemplate kTemplate(PathPopups::NOT_ENOUGH_HAMMER_BOX, Build);

}  // namespace
}  // namespace pelmora
