/*
 * Runs the popup that tells the player how many hammers are missing. Callers use Setup and then
 * Show with the number, which fills in the text; the continue button leads to a level.
 */
#include "home/story/popups/not_enough_hammer_box.h"

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/path_popups.h"
#include "home/story/story_home_controller.h"

namespace pelmora {
namespace {

// The pointing hand is meant for levels below this one: at level 1 it shows, at level 2 it does
// not.
constexpr int kFirstLevelWithoutHand = 2;

}  // namespace

NotEnoughHammerBox& NotEnoughHammerBox::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<NotEnoughHammerBox>(PathPopups::NOT_ENOUGH_HAMMER_BOX);
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void NotEnoughHammerBox::Init() {
  ui.continueBtn->clicked.Listen({this, &NotEnoughHammerBox::OnClickContinue});
  ui.closeBtn->clicked.Listen({this, &NotEnoughHammerBox::Close});
  ui.handTutObj->SetActive(UseProfile::CurrentLevel() < kFirstLevelWithoutHand);
}

void NotEnoughHammerBox::Show(int numHammer) {
  Show();
  // The singular text serves 1, and 0 as well; the plural starts at 2.
  ui.hammerLeftTxt->SetText(Localize(numHammer < 2 ? "s_not_enough_hammer" : "s_not_enough_hammers", numHammer));
}

void NotEnoughHammerBox::OnClickContinue() {
  Close();
  StoryHomeController::PlayLevel();
  // Once the player has used the button the hand is put away, and only Init would set it again.
  ui.handTutObj->SetActive(false);
}

}  // namespace pelmora
