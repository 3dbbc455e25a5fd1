/*
 * Connects the settings popup to the stored profile and to the boxes and links it leads to. Init
 * first loads the switches and binds them to their setters, then binds the buttons and fills in
 * the texts. Most switches store their value directly, while the one for targeted ads goes through
 * a consent box on one of its two ways.
 */
#include "shell/popups/settings/setting_box.h"

#include "engine/graphics/label.h"
#include "engine/system/device.h"
#include "engine/ui/toggle.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/path_popups.h"
#include "platform/haptics/haptics.h"
#include "services/config/config.h"
#include "services/notifications/notification_controller.h"
#include "services/segments/segment_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/settings/dialogue_rate.h"
#include "shell/popups/settings/language_box.h"
#include "shell/popups/settings/tracking_box.h"
#include "shell/widgets/toggle_ui_handle.h"

namespace pelmora {
namespace {

void SwitchVibration(bool isOn) {
  UseProfile::SetOnVibration(isOn);
  // Lets the player feel the vibration just switched on. Switching it off stays still.
  if (isOn) Haptics::Get().Play(HapticKind::Success);
}

}  // namespace

SettingBox& SettingBox::Setup() {
  auto& box = ObtainBox<SettingBox>(PathPopups::SETTING_BOX);
  box.Show();
  return box;
}

void SettingBox::Init() {
  BindSwitches();
  BindButtons();
  // The whole row goes, not just its switch, if the player's segment has notifications turned off.
  ui.notificationRow->SetActive(CurrentSegment().notificationData.config->isActive);
  ui.restorePurchaseBtn->SetActive(false);
  ui.versionTxt->SetText(Localize("s_version", Config::versionName));
  ui.idTxt->SetText(UseProfile::PlayFabId());
}

void SettingBox::BindSwitches() {
  const auto bind = [this](Toggle& toggle, bool isOn, void (*store)(bool)) {
    // The stored value is set before the listener is added, so filling the switch does not store
    // it again or make SwitchVibration buzz.
    toggle.SetOn(isOn);
    toggle.changed.Listen({this, store});
  };
  bind(*ui.soundBtn, UseProfile::OnSound(), UseProfile::SetOnSound);
  bind(*ui.musicBtn, UseProfile::OnMusic(), UseProfile::SetOnMusic);
  bind(*ui.vibrationBtn, UseProfile::OnVibration(), SwitchVibration);
  bind(*ui.notificationBtn, NotificationController::IsActive(), NotificationController::SetIsActive);
  // The first callback records consent at once. The second opens the tracking box, where the
  // player decides.
  ui.toggleTargetAds->Init({this, [] { UseProfile::SetGDPRContentValue(true); }}, {this, &SettingBox::AskAboutTracking},
                           UseProfile::GDPRContentValue());
}

void SettingBox::BindButtons() {
  ui.closeBtn->clicked.Listen({this, &SettingBox::Close});
  // Setup of this box does not show it, so Show has to follow.
  ui.languageBtn->clicked.Listen({this, [] { LanguageBox::Setup().Show(); }});
  ui.rateUsBtn->clicked.Listen({this, [] { DialogueRate::Setup(false).Show(); }});
  ui.supportBtn->clicked.Listen({this, [] { Device::OpenUrl(Config::LinkFeedback()); }});
  ui.termsBtn->clicked.Listen({this, [] { Device::OpenUrl(Config::LinkTermOfSerice()); }});
  ui.privacyBtn->clicked.Listen({this, [] { Device::OpenUrl(Config::LinkPolicy()); }});
  // The controller is looked up at the tap and not when the popup is built.
  ui.restorePurchaseBtn->clicked.Listen({this, [] { GameController::ThisRun().above.restorePurchases(); }});
}

void SettingBox::AskAboutTracking() {
  TrackingBox& box = TrackingBox::Setup();
  box.Show();
  box.OnCloseBox = {this, [this] {
                      // The stored consent decides once the box has closed. If it is still true,
                      // the switch is told through OnClickChoice, and otherwise it is left alone.
                      if (UseProfile::GDPRContentValue()) ui.toggleTargetAds->OnClickChoice();
                    }};
}

}  // namespace pelmora
