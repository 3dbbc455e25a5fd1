/*
 * Opens the offer for the paid side of the pass and keeps its countdown current. Setup obtains the
 * box, shows it and then sets its state, while Init connects the close button once the base is
 * ready.
 */
#include "events/royal_pass/active_royal_pass_box.h"

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "events/royal_pass/royal_pass_challenge.h"
#include "foundation/util/keys/path_popups.h"
#include "foundation/util/time_manager.h"

namespace pelmora {

ActiveRoyalPassBox& ActiveRoyalPassBox::Setup() {
  auto& box = ObtainBox<ActiveRoyalPassBox>(PathPopups::ACTIVE_ROYAL_PASS_BOX);
  box.Show();
  box.InitState();
  return box;
}

void ActiveRoyalPassBox::Init() {
  BasePackBox::Init();
  closeBtn->clicked.Listen({this, &ActiveRoyalPassBox::Close});
}

// Asks the challenge for the time each frame, so a changed season end shows up at once.
void ActiveRoyalPassBox::OnFrame() {
  timeLeftTxt->SetText(TimeManager::ShowTime6(static_cast<int64_t>(RoyalPassChallenge::Get().TimeLeft())));
}

}  // namespace pelmora
