#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;

// A popup of rewards that are already granted. Each showing is claimed once: at the tap, or else when it is hidden.
class ClaimBox : public BaseBox {
 public:
  void Claim();
  void ClaimSuccess();

 protected:
  ClaimBox(const BoxFrame& frame, Button& claimBtn);

  void OnCreated() override;
  // Begins a showing.
  void AwaitClaim(Action actionClaim);
  // After the grant, for a box that shows more of it.
  virtual void OnClaimed() {}

  Ref<Button> claimBtn;

 private:
  Action _actionClaim;
  bool isClickedClaim = false;
  bool isClosing = false;
};

}  // namespace pelmora
