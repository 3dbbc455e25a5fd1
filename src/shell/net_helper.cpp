#include "shell/net_helper.h"

#include "shell/popups/confirm_box.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

constexpr double kLoginTimeOutSeconds = 5;

}  // namespace

Routine NetHelper::TimeOutLogin() {
  co_await Seconds(kLoginTimeOutSeconds);
  WaitingBox::Setup().HideWaiting(false);
  ConfirmBox::Setup().AddMessageYes("Notification", "Can't Connect to Server. Please connect try again");
}

}  // namespace pelmora
