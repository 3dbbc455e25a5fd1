/*
 * Waits five seconds, then takes down the waiting overlay and shows a cannot-connect notice;
 * stopping the routine before then prevents both.
 */
#include "shell/net_helper.h"

#include "foundation/localisation/localize.h"
#include "shell/popups/confirm_box.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

constexpr double kLoginTimeOutSeconds = 5;

}  // namespace

Routine NetHelper::TimeOutLogin() {
  co_await Seconds(kLoginTimeOutSeconds);
  WaitingBox::Setup().HideWaiting(false);
  ConfirmBox::Setup().AddMessageYes(Localize("s_notice_title"), Localize("s_cannot_connect"));
}

}  // namespace pelmora
