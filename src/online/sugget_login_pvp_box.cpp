/*
 * Runs the popup in which a player saves a display name or links an account. Confirming checks the
 * field, raises the waiting box, logs in if there is no session and then sends the name. The
 * answer goes to OnNameAccepted or OnNameRefused, which both take the waiting box down. Notices
 * borrow the caption above the field and hand it back after a while.
 */
#include "online/sugget_login_pvp_box.h"

#include "engine/core/log.h"
#include "engine/graphics/label.h"
#include "engine/notices/event_bus.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/path_popups.h"
#include "online/login_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

// Dark enough to read on the cream panel.
constexpr Color kRefusalRed = Color::Hex(0xC8372B);
constexpr float kNoticeTime = 2.4f;

}  // namespace

SuggetLoginPvPBox& SuggetLoginPvPBox::Setup(bool /*isSaveBox*/, Action close) {
  auto& box = ObtainBox<SuggetLoginPvPBox>(PathPopups::SUGGET_LOGIN_BOX);
  box.InitState(std::move(close));
  return box;
}

void SuggetLoginPvPBox::Init() {
  ui.btnClose->clicked.Listen({this, &SuggetLoginPvPBox::ClosePopUp});
  ui.btnLoginFB->clicked.Listen({this, [] { LoginController::Get().LoginFBHandle(); }});
  ui.btnConfirm->clicked.Listen({this, &SuggetLoginPvPBox::OnClickConfirm});
  // Taken before a notice can recolour the caption, since Notify builds on this style and later
  // restores it.
  captionStyle = ui.caption->Style();
  // A completed login closes the box, so the link button needs no callback of its own.
  EventBus::Listen(EventID::ON_LOGIN_GG_OR_FB_COMPLETE, {this, &SuggetLoginPvPBox::ClosePopUp});

  // The prefix counts anywhere in the name, not just at its start. An empty name also shows the
  // group.
  const std::string name = UseProfile::NamePlayer();
  ui.nameGroup->SetActive(name.empty() || name.find(LoginController::kDefaultNamePrefix) != std::string::npos);
}

void SuggetLoginPvPBox::InitState(Action close) {
  EvtClose = std::move(close);
  // An accepted name leaves the button disabled, so each Setup has to enable it again.
  ui.btnConfirm->SetInteractable(true);
  ui.btnLoginFB->SetActive(!UseProfile::IsLoggedInByFBorGG());
  ui.linkedNote->SetActive(UseProfile::IsLoggedInByFBorGG());
}

void SuggetLoginPvPBox::ClosePopUp() {
  // The login event can arrive while the box is closed; without this check EvtClose would run
  // again.
  if (!IsOpen()) return;
  EvtClose();
  Close();
}

// Serves as its own callback after a login: it then starts from the top, reads the field anew,
// finds the session and goes on to SendName.
void SuggetLoginPvPBox::OnClickConfirm() {
  if (ui.ipfName->Text().empty()) return Notify(Localize("s_name_empty"), false);
  WaitingBox::Setup().ShowWaiting(WaitingBox::kDefaultTimeout,
                                  {this, [this] { ui.btnConfirm->SetInteractable(true); }});
  if (Backend::Get().IsLoggedIn()) return SendName();
  LoginController::Get().ReLoginPlayFab({this, &SuggetLoginPvPBox::OnClickConfirm},
                                        {this, [this] { OnNameRefused(Localize("s_no_internet"), false); }});
}

void SuggetLoginPvPBox::SendName() {
  ui.btnConfirm->SetInteractable(false);
  // The callback keeps this copy, so the name stored in the profile is the one sent, even if the
  // field is edited meanwhile.
  const std::string name = ui.ipfName->Text();
  Backend::Get().UpdateDisplayName(name, {this, [this, name] { OnNameAccepted(name); }},
                                   {this, [this](const BackendError& error) {
                                      Log::Debug("The name was refused: {}", error.message);
                                      OnNameRefused(Localize("s_name_taken"), true);
                                    }});
  Backend::Get().UpdateAvatarUrl(UseProfile::AvatarLink());
}

void SuggetLoginPvPBox::OnNameAccepted(const std::string& name) {
  // Stored before UPDATE_NAME_AVATAR is posted, so that its listeners can read the new name.
  UseProfile::SetNamePlayer(name);
  ui.nameGroup->SetActive(false);
  WaitingBox::Setup().HideWaiting();
  ClosePopUp();
  EventBus::Post(EventID::UPDATE_NAME_AVATAR);
}

void SuggetLoginPvPBox::OnNameRefused(const std::string& notice, bool isRefusal) {
  WaitingBox::Setup().HideWaiting();
  ui.btnConfirm->SetInteractable(true);
  Notify(notice, isRefusal);
}

// The caption above the field gives way to the notice while it lasts, so that one notice shows at a time, a later one
// in place of the earlier, and none lies across the field that it speaks of.
void SuggetLoginPvPBox::Notify(const std::string& text, bool isRefusal) {
  // Starts from the kept style and not the current one, or red would linger into a notice that is
  // no refusal.
  TextStyle style = captionStyle;
  if (isRefusal) style.color = kRefusalRed;
  ui.caption->SetText(text).SetStyle(style);
  // With notices at 0 s and 1 s, the first timer ends at 2.4 s holding 1 while the counter is 2,
  // and does nothing. The second ends at 3.4 s holding 2 and restores the caption.
  const auto giveBack = [this, shown = ++notices] {
    if (shown == notices) ui.caption->SetText(Localize("s_choose_name")).SetStyle(captionStyle);
  };
  Routines::After(Seconds(kNoticeTime), {this, giveBack});
}

}  // namespace pelmora
