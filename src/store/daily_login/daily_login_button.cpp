/*
 * Switches the claim mark by the countdown it is given, and has the controller work out the state
 * again when that countdown ends.
 */
#include "store/daily_login/daily_login_button.h"

#include "store/daily_login/daily_login_controller.h"

namespace pelmora {

void DailyLoginButton::InitState(const BaseDataButtonEvent& data) {
  BaseButtonEvent::InitState(data);
  claimBtn->SetActive(data.timeLife <= BaseDataButtonEvent::kNoCountDown);
}

void DailyLoginButton::OnCoolDownDone() {
  BaseButtonEvent::OnCoolDownDone();
  DailyLoginController::Instance()->InitState();
}

}  // namespace pelmora
