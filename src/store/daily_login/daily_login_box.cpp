/*
 * Opens the login calendar and keeps its days in step with the stored progress. Setup refreshes
 * every day each time the box is asked for, while Init numbers the elements by their position, so
 * they must come in table order.
 */
#include "store/daily_login/daily_login_box.h"

#include "foundation/util/keys/path_popups.h"
#include "store/daily_login/daily_login_controller.h"
#include "store/daily_login/daily_login_element.h"

namespace pelmora {

DailyLoginBox& DailyLoginBox::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<DailyLoginBox>(PathPopups::DAILY_LOGIN_BOX);
  box.InitState();
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void DailyLoginBox::Init() {
  for (int i = 0; i < std::ssize(elements); ++i) {
    elements[i]->Init(i);
    elements[i]->claimed.Listen({this, &DailyLoginBox::OnDayClaimed});
  }
}

void DailyLoginBox::InitState() const {
  for (const Ref<DailyLoginElement>& element : elements) element->InitState();
}

// The last day's claim starts the next week, which renumbers every day.
void DailyLoginBox::OnDayClaimed() const {
  // ClaimReward adds one first, so zero here means that the table has wrapped. After other claims
  // the tapped day has already refreshed itself.
  if (DailyLoginController::CurrentReward() == 0) InitState();
}

}  // namespace pelmora
