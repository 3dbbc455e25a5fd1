#pragma once

#include "shell/widgets/base_button_event.h"

namespace pelmora {

// The calendar's button on the home screen: a claim mark while a reward is due, and else the time until midnight.
class DailyLoginButton : public BaseButtonEvent {
 public:
  DailyLoginButton(const Links& ui, Node& claimBtn) : BaseButtonEvent(ui), claimBtn(claimBtn) {}

  void InitState(const BaseDataButtonEvent& data) override;
  void OnCoolDownDone() override;

 private:
  Ref<Node> claimBtn;
};

// A side icon, hidden until its controller starts.
DailyLoginButton& MakeDailyLoginButton(Node& parent, Vec2 at = {}, Vec2 anchorPoint = anchor::kCentre);

}  // namespace pelmora
