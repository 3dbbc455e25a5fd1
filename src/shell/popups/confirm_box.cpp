/*
 * Fills one message box for each caller and runs the action that belongs to the pressed button.
 * The three AddMessage methods build on one another: the plainest sets the texts and hides the
 * other two buttons, and the richer ones bring back what they need. An answer is handed on only
 * after the box was told to close.
 */
#include "shell/popups/confirm_box.h"

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localize.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {

ConfirmBox& ConfirmBox::Setup() {
  auto& box = ObtainBox<ConfirmBox>(PathPopups::CONFIRM_POPUP);
  box.Show();
  return box;
}

void ConfirmBox::Init() {
  ui.yesBtn->clicked.Listen({this, [this] { Answer(onYes); }});
  ui.noBtn->clicked.Listen({this, [this] { Answer(onNo); }});
  // Closing this way runs neither answer.
  ui.closeBtn->clicked.Listen({this, &ConfirmBox::Close});
}

void ConfirmBox::AddMessageYesNo(const std::string& title, const std::string& message, Action actionYes,
                                 Action actionNo, const std::string& stringYes, const std::string& stringNo) {
  AddMessageYesHasCloseBtn(title, message, std::move(actionYes));
  onNo = std::move(actionNo);
  ui.textYes->SetText(stringYes.empty() ? "Yes" : stringYes);
  ui.textNo->SetText(stringNo.empty() ? "No" : stringNo);
  ui.noBtn->SetActive(true);
}

void ConfirmBox::AddMessageYes(const std::string& title, const std::string& message, Action actionYes,
                               const std::string& stringYes) {
  ui.titleText->SetText(title);
  ui.messegerText->SetText(message);
  ui.textYes->SetText(stringYes.empty() ? Localize("s_ok") : stringYes);
  onYes = std::move(actionYes);
  // An earlier message's onNo may still be stored, but its button is hidden, so it can't be
  // pressed.
  ui.noBtn->SetActive(false);
  ui.closeBtn->SetActive(false);
}

void ConfirmBox::AddMessageYesHasCloseBtn(const std::string& title, const std::string& message, Action actionYes) {
  AddMessageYes(title, message, std::move(actionYes));
  ui.closeBtn->SetActive(true);
}

// By value: the action may put the next message into this box.
void ConfirmBox::Answer(Action action) {
  Close();
  action();
}

void ConfirmBox::DoClose() {
  // Comes before the base class closes the box, so the caller hears of it first.
  moreActionOff();
  MainPanel().SetScale(1);
  BaseBox::DoClose();
}

void ConfirmBox::OnDeactivated() {
  BaseBox::OnDeactivated();
  actionHide.RunOnce();
}

}  // namespace pelmora
