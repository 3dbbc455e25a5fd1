#include "shell/popups/rewards/claim_box.h"

#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"

namespace pelmora {

ClaimBox::ClaimBox(const BoxFrame& frame, Button& claimBtn) : BaseBox(frame), claimBtn(claimBtn) {}

void ClaimBox::OnCreated() { claimBtn->clicked.Listen({this, &ClaimBox::Claim}); }

void ClaimBox::AwaitClaim(Action actionClaim) {
  _actionClaim = std::move(actionClaim);
  isClickedClaim = false;
  isClosing = false;
  claimBtn->SetInteractable(true);
  OnCloseBox = {this, [this] {
                  isClosing = true;
                  Claim();
                }};
  PlaySound("reward");
}

void ClaimBox::Claim() {
  if (!isClickedClaim) ClaimSuccess();
}

// The close notice and the claim action may both show this box again, so they come last.
void ClaimBox::ClaimSuccess() {
  isClickedClaim = true;
  claimBtn->SetInteractable(false);
  OnClaimed();
  PlaySound("claim");
  const Action actionClaim = std::exchange(_actionClaim, {});
  if (!isClosing) Close();
  actionClaim();
}

}  // namespace pelmora
