/*
 * Builds the nodes of the confirm box and hands them to ConfirmBox as links. The texts are mostly
 * left blank, since the AddMessage methods write them for each message. The template is registered
 * under the path that ConfirmBox::Setup asks for.
 */
#include "engine/ui/layout.h"
#include "shell/popups/box_view.h"
#include "shell/popups/confirm_box.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  constexpr Vec2 kButtonSize{350, 140};
  const skin::PopupParts popup = skin::Popup(AsPopupRoot(root), {.size = {920, 780}, .ribbon = skin::Tone::Red});

  popup.title->GetNode().SetName("titleText");

  // In a row, so that a lone button stands in the middle.
  Node& buttons = popup.content.AddChild("buttons", {.at = {0, 90}, .anchor = anchor::kBottom});
  buttons.Add<RowLayout>(LayoutOptions{.spacing = 40});
  // Has no text yet: AddMessageYesNo writes it before it shows the button, and the other messages
  // keep the button hidden.
  Button& noBtn = skin::Button(buttons, "noBtn", {.size = kButtonSize, .tone = skin::Tone::Blue});
  Button& yesBtn = skin::Button(buttons, "yesBtn", {.size = kButtonSize, .key = "s_ok"});

  const ConfirmBox::Links links{
      .titleText = popup.title,
      .messegerText = skin::Body(popup.content, "messegerText", {.at = {0, 90}, .size = {740, 360}}),
      .yesBtn = yesBtn,
      .textYes = skin::LabelOf(yesBtn),
      .noBtn = noBtn,
      .textNo = skin::LabelOf(noBtn),
      .closeBtn = popup.closeBtn,
  };
  root.Add<ConfirmBox>(FrameOf(popup), links);
}

const RegisteredTemplate kTemplate(PathPopups::CONFIRM_POPUP, Build);

}  // namespace
}  // namespace pelmora
