#include "home/top_bar/lable_info.h"

#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/input/input.h"
#include "engine/system/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "home/online_player.h"
#include "shell/effects/fx_controller.h"

namespace pelmora {
namespace {

constexpr std::string_view kGivenName = "Bird#";
constexpr size_t kIdCharacters = 5;

// A player who has neither a name nor an account is called after the device.
std::string ShownName() {
  std::string name = UseProfile::NamePlayer();
  if (!name.empty() || UseProfile::IsLoggedInByFBorGG() || UseProfile::PlayFabId().size() >= kIdCharacters) return name;
  return std::string(kGivenName) + LableInfo::GetLastFiveCharOfId(OnlinePlayer::Get().deviceId());
}

}  // namespace

std::string LableInfo::GetLastFiveCharOfId(std::string_view id) {
  return std::string(id.rbegin(), id.rend()).substr(0, kIdCharacters);
}

void LableInfo::Init() {
  if (!std::exchange(isInited, true)) {
    ui.btnEdit->clicked.Listen({this, &LableInfo::HandleBtnEdit});
    ui.nameField->changed.Listen({this, &LableInfo::InputName});
    ui.nameField->submitted.Listen({this, &LableInfo::HandleButtonConfirm});
    ui.btnConfirm->clicked.Listen({this, &LableInfo::HandleButtonConfirm});
    ui.btnShowPopupSuggetLogin->clicked.Listen({this, &LableInfo::HandleShowPopupSuggetLogin});
  }
  InitState();
}

void LableInfo::InitState() {
  SetUp();
  EventBus::Forget(EventID::UPDATE_NAME_AVATAR, this);
  EventBus::Listen(EventID::UPDATE_NAME_AVATAR, {this, &LableInfo::SetUp});
}

void LableInfo::OnDisable() {
  avatarDownload.reset();
  EventBus::Forget(EventID::UPDATE_NAME_AVATAR, this);
}

void LableInfo::OnFrame() {
  if (Settings::IsDeveloper() && !ui.nameField->IsFocused() && Input::WasKeyPressed("space")) SetUp();
}

void LableInfo::SetUp() {
  avatarDownload.reset();
  ui.thumnail->SetSprite(Sprite("avatar"));
  SetEditing(false);
  UseProfile::IsLoggedInByFBorGG() ? ShowAccount() : ShowGuest();
  SetNameColor(UseProfile::IsActiveRoyalPack());
}

void LableInfo::ShowAccount() {
  ui.btnShowPopupSuggetLogin->SetActive(false);
  ui.notiObj->SetActive(false);
  if (UseProfile::AvatarLink().empty()) return;
  avatarDownload = std::make_unique<Object>();
  OnlinePlayer::Get().downloadPicture(
      UseProfile::AvatarLink(), true,
      {*avatarDownload, [image = ui.thumnail](const Sprite& avatar) { image->SetSprite(avatar); }});
}

void LableInfo::ShowGuest() const {
  const bool hasGivenName = UseProfile::NamePlayer().find(kGivenName) != std::string::npos;
  ui.notiObj->SetActive(hasGivenName);
  // It leads to the name field and to linking an account: a new player needs it first, and choosing a name must not
  // take it away, since it is the only way to link.
  ui.btnShowPopupSuggetLogin->SetActive(true);
}

void LableInfo::SetNameColor(bool isVip) const {
  ui.tvName->SetStyle(
      (isVip ? FXController::nameVipColor : FXController::nameNormalColor).AppliedTo(ui.tvName->Style()));
  ui.fxStarName->SetActive(isVip);
}

void LableInfo::SetEditing(bool isEditing) const {
  ui.tvName->SetText(ShownName()).SetActive(!isEditing);
  ui.nameField->SetActive(isEditing);
  ui.btnConfirm->SetActive(isEditing);
}

void LableInfo::HandleBtnEdit() const {
  SetEditing(true);
  ui.nameField->SetText("");
  ui.nameField->Focus();
}

void LableInfo::HandleButtonConfirm() const {
  if (inputString.empty()) {
    // The top bar's trace lines read as they always have, odd as some look, since searches of old logs look for them.
    Log::Debug("HandleNull");
  } else {
    UseProfile::SetNamePlayer(inputString);
    Log::Debug("HandleButtonConfirm");
  }
  SetEditing(false);
}

void LableInfo::HandleShowPopupSuggetLogin() { OnlinePlayer::Get().suggestLogin({this, &LableInfo::SetUp}); }

}  // namespace pelmora
