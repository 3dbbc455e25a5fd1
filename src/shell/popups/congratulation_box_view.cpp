/*
 * Builds the praise popup with its one gift picture, and wires the close button here because the
 * class adds no Init of its own.
 */
#include "shell/popups/box_view.h"
#include "shell/popups/congratulation_box.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  const skin::PopupParts popup = skin::Popup(AsPopupRoot(root), {.size = {920, 700}, .key = "s_congratulations"});
  skin::Icon(popup.content, "gift", {.size = 360, .sprite = "icon/gift"});
  auto& box = root.Add<CongratulationBox>(FrameOf(popup));
  popup.closeBtn->clicked.Listen({&box, &BaseBox::Close});
}

const RegisteredTemplate kTemplate(PathPopups::REWARD_CONGRATULATION_BOX, Build);

}  // namespace
}  // namespace pelmora
