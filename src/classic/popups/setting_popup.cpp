/*
 * Runs the menu's settings popup and the rating popup that can follow it. A closing tap on the
 * settings stores CLOSE or RATE and hides the view; Hidden then opens the rating popup through
 * MenuManager if RATE was chosen. The switches write to FrontEndConfigs and redraw their icons
 * from it, so the stored setting is the one source of what is shown.
 */
#include "classic/popups/setting_popup.h"

#include "classic/front_end_configs.h"
#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/popups/pause_popup.h"
#include "classic/scenes/menu_manager.h"
#include "classic/services/sound_manager.h"
#include "engine/graphics/image.h"
#include "engine/system/device.h"

namespace pelmora::classic {

void SettingPopup::OnCreate() {
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &SettingPopup::TouchClose});
  ui.btnSound->OnPointerClickCallBack_Completed.Listen({this, &SettingPopup::TouchSound});
  ui.btnMusic->OnPointerClickCallBack_Completed.Listen({this, &SettingPopup::TouchMusic});
  ui.btnRate->OnPointerClickCallBack_Completed.Listen({this, &SettingPopup::TouchRate});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, &SettingPopup::Hidden});
}

void SettingPopup::OpenSettingPopup() {
  GetNode().SetActive(true);
  EnsureCreated();
  PlayFrontSound(&SoundManager::PlaySound_Popup);
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnClose->GetNode().SetActive(false);
  // These three are on from the start, while the close button makes its own entrance at 0.4 s.
  for (const Link<KQUIButton>* button : {&ui.btnSound, &ui.btnMusic, &ui.btnRate}) (*button)->GetNode().SetActive(true);
  // The icons are redrawn at each opening because the pause popup changes the same two settings.
  ShowButtonSound();
  ShowButtonMusic();
  Sequence show(this);
  show.CallAt(0.01f, {this, [this] { ui.popup->ShowView(); }});
  show.CallAt(0.4f, {this, [this] { ui.btnClose->ShowView(); }});
}

void SettingPopup::TouchClose() {
  stateClosePopup = STATE_CLOSEPOPUP::CLOSE;
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void SettingPopup::TouchRate() {
  stateClosePopup = STATE_CLOSEPOPUP::RATE;
  ui.lockGroup->SetActive(true);
  // The rating popup is not opened here but after the hide, so the two are not shown over each
  // other.
  ui.popup->HideView();
}

void SettingPopup::Hidden() {
  // Without a MenuManager the RATE choice simply ends in a closed popup.
  if (stateClosePopup == STATE_CLOSEPOPUP::RATE && MenuManager::Instance()) MenuManager::Instance()->OpenRatePopup();
  GetNode().SetActive(false);
}

void SettingPopup::TouchSound() {
  FrontEndConfigs::SetSound(!FrontEndConfigs::ThisRun().isSound);
  ShowButtonSound();
}

void SettingPopup::TouchMusic() {
  FrontEndConfigs::SetMusic(!FrontEndConfigs::ThisRun().isMusic);
  if (const Ref<MusicManagers> music = MusicManagers::Instance()) {
    // The setting was flipped just above, so this reads the new value: true starts the music and
    // false stops it.
    FrontEndConfigs::ThisRun().isMusic ? music->PlayMusicBG() : music->StopMusicBG();
  }
  ShowButtonMusic();
}

void SettingPopup::ShowButtonSound() const {
  ui.icon_Sound->SetSprite(Sprite(SoundIcon(FrontEndConfigs::ThisRun().isSound)));
}
void SettingPopup::ShowButtonMusic() const {
  ui.icon_Music->SetSprite(Sprite(MusicIcon(FrontEndConfigs::ThisRun().isMusic)));
}

void RatePopup::OnCreate() {
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &RatePopup::TouchClose});
  ui.btnLike->OnPointerClickCallBack_Completed.Listen({this, &RatePopup::TouchLike});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, [this] { GetNode().SetActive(false); }});
}

void RatePopup::OpenRatePopup() {
  GetNode().SetActive(true);
  EnsureCreated();
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnClose->GetNode().SetActive(false);
  ui.btnLike->GetNode().SetActive(false);
  // The view, the close button and the like button follow one another at 0.01, 0.4 and 0.5 s.
  Sequence show(this);
  show.CallAt(0.01f, {this, [this] { ui.popup->ShowView(); }});
  show.CallAt(0.4f, {this, [this] { ui.btnClose->ShowView(); }});
  show.CallAt(0.5f, {this, [this] { ui.btnLike->ShowView(); }});
}

void RatePopup::TouchClose() {
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void RatePopup::TouchLike() {
  // The rating is recorded on the tap itself, since nothing comes back from the opened page to
  // tell whether the player rated.
  FrontEndConfigs::SetRate();
  Device::OpenUrl(rateLinkAndorid);
  // The node is switched off directly, with no hide animation and so no completed callback to wait
  // for.
  GetNode().SetActive(false);
}

}  // namespace pelmora::classic
