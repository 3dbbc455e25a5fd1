/*
 * Wires the two buttons of the popup on earning hammers: one just closes it, the other closes it
 * and starts a level.
 */
#include "home/story/popups/earn_more_hammer_box.h"

#include "engine/ui/button.h"
#include "foundation/util/keys/path_popups.h"
#include "home/story/story_home_controller.h"

namespace pelmora {

EarnMoreHammerBox& EarnMoreHammerBox::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<EarnMoreHammerBox>(PathPopups::EARN_MORE_HAMMER_BOX);
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void EarnMoreHammerBox::Init() {
  ui.continueBtn->clicked.Listen({this, &EarnMoreHammerBox::OnClickContinue});
  ui.closeBtn->clicked.Listen({this, &EarnMoreHammerBox::Close});
}

void EarnMoreHammerBox::OnClickContinue() {
  // Closed first, so the box is not left standing over the level that starts next.
  Close();
  StoryHomeController::PlayLevel();
}

}  // namespace pelmora
