#include "online/sugget_login_pvp_box.h"

#include "engine/core/log.h"
#include "engine/notices/event_bus.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/path_popups.h"
#include "online/login_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

// Light enough to stand out from its dark outline.
constexpr Color kRed = Color::Hex(0xFF7B6E);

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
  EventBus::Listen(EventID::ON_LOGIN_GG_OR_FB_COMPLETE, {this, &SuggetLoginPvPBox::ClosePopUp});

  const std::string name = UseProfile::NamePlayer();
  ui.nameGroup->SetActive(name.empty() || name.find(LoginController::kDefaultNamePrefix) != std::string::npos);
}

void SuggetLoginPvPBox::InitState(Action close) {
  EvtClose = std::move(close);
  ui.btnConfirm->SetInteractable(true);
  ui.btnLoginFB->SetActive(!UseProfile::IsLoggedInByFBorGG());
  ui.linkedNote->SetActive(UseProfile::IsLoggedInByFBorGG());
}

void SuggetLoginPvPBox::ClosePopUp() {
  if (!IsOpen()) return;
  EvtClose();
  Close();
}

void SuggetLoginPvPBox::OnClickConfirm() {
  if (ui.ipfName->Text().empty()) return Notify(Localize("s_name_empty"), kWhite);
  WaitingBox::Setup().ShowWaiting(WaitingBox::kDefaultTimeout,
                                  {this, [this] { ui.btnConfirm->SetInteractable(true); }});
  if (Backend::Get().IsLoggedIn()) return SendName();
  LoginController::Get().ReLoginPlayFab({this, &SuggetLoginPvPBox::OnClickConfirm},
                                        {this, [this] { OnNameRefused(Localize("s_no_internet"), kWhite); }});
}

void SuggetLoginPvPBox::SendName() {
  ui.btnConfirm->SetInteractable(false);
  const std::string name = ui.ipfName->Text();
  Backend::Get().UpdateDisplayName(name, {this, [this, name] { OnNameAccepted(name); }},
                                   {this, [this](const BackendError& error) {
                                      Log::Debug("The name was refused: {}", error.message);
                                      OnNameRefused(Localize("s_name_taken"), kRed);
                                    }});
  Backend::Get().UpdateAvatarUrl(UseProfile::AvatarLink());
}

void SuggetLoginPvPBox::OnNameAccepted(const std::string& name) {
  UseProfile::SetNamePlayer(name);
  ui.nameGroup->SetActive(false);
  WaitingBox::Setup().HideWaiting();
  ClosePopUp();
  EventBus::Post(EventID::UPDATE_NAME_AVATAR);
}

void SuggetLoginPvPBox::OnNameRefused(const std::string& notice, Color color) {
  WaitingBox::Setup().HideWaiting();
  ui.btnConfirm->SetInteractable(true);
  Notify(notice, color);
}

void SuggetLoginPvPBox::Notify(const std::string& text, Color color) const {
  // From the name it is about, clear of the buttons below it, and in the caption's place while it lasts.
  constexpr float kNoticeTime = 2.4f;
  GameController::ThisRun().moneyEffectController->SpawnEffectText_FlyUp(ui.ipfName->GetNode().WorldPosition(), text,
                                                                         color);
  if (Node* const caption = ui.nameGroup->Find("caption")) {
    caption->SetActive(false);
    Routines::After(Seconds(kNoticeTime), {caption, [caption] { caption->SetActive(true); }});
  }
}

}  // namespace pelmora
