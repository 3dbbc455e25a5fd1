/*
 * Runs the game screen's two pause popups, from opening through a tap to what follows. Opening
 * switches the node on and brings the view in after a short delay. A tap records its choice in
 * stateClosePopup; where the view is hidden first, Hidden acts on that choice once the hide has
 * completed. PausePopup2 also sets the board's game state to PAUSE and gives the former state back
 * on continuing. Its sound and music switches store the setting first and then redraw their icons
 * from it.
 */
#include "classic/popups/pause_popup.h"

#include "board/configs.h"
#include "classic/front_end_configs.h"
#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/play/game_play_scene.h"
#include "classic/popups/level_popup.h"
#include "classic/scenes/scene_names.h"
#include "classic/services/admob_manager.h"
#include "classic/services/sound_manager.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "engine/time/frame_time.h"

namespace pelmora::classic {
namespace {

// LoadAfterAdvert and PausePopup2 set this scale on the way out, so that what comes next does not
// inherit a slowed or stopped clock.
constexpr float kRunning = 1;

// Loads the scene at once, or after an interstitial if one is both due and available.
void LoadAfterAdvert(std::string_view scene, bool isAdvertDue) {
  // This is a copy because the callback may run after this function has returned, when the text
  // behind the view could be gone.
  const std::string name(scene);
  const auto load = [name] {
    FrameTime::SetScale(kRunning);
    Scenes::Load(name);
  };
  if (isAdvertDue && Ads().isInterstititalAds_Avaiable()) {
    // The callback is tied to no popup: it needs nothing but its own copy of the name.
    Ads().ShowInterstitialAd_CallBack({Owner::Forever(), load});
  } else {
    load();
  }
}

// The level is left in the play record before the load, since Load is given a scene name and no
// level.
void ReplayThisLevel(int level) {
  GamePlayManager::ThisRun().askedLevel = level;
  Scenes::Load(FrontScenes::kPlay);
}

}  // namespace

// These two sit outside the unnamed namespace because the settings popup draws the same pictures.
std::string SoundIcon(bool isOn) { return isOn ? "icon/sound" : "classic/sound_off"; }
std::string MusicIcon(bool isOn) { return isOn ? "icon/music" : "classic/music_off"; }

void PausePopup2::OnCreate() {
  ui.btnHome->OnPointerClickCallBack_Completed.Listen({this, &PausePopup2::TouchHome});
  ui.btnRestart->OnPointerClickCallBack_Completed.Listen({this, &PausePopup2::TouchRestart});
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &PausePopup2::TouchClose});
  ui.btnSound->OnPointerClickCallBack_Completed.Listen({this, &PausePopup2::TouchSound});
  ui.btnMusic->OnPointerClickCallBack_Completed.Listen({this, &PausePopup2::TouchMusic});
  ui.btnRate->OnPointerClickCallBack_Completed.Listen({this, &PausePopup2::TouchRate});
  // OpenPausePopup switches the lock on, and it comes off here once the view has finished showing.
  ui.popup->ShowBehavior.onCallback_Completed.Listen({this, [this] { ui.lockGroup->SetActive(false); }});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, &PausePopup2::Hidden});
  ShowIcons();
}

void PausePopup2::OpenPausePopup(int pausedLevel) {
  // PausePopup adds to the same count, so it covers both popups over the run.
  ++FrontEndConfigs::ThisRun().interstitialAd_countPause;
  level = pausedLevel;
  GetNode().SetActive(true);
  // The listeners must be in place before ShowView, or the completed show would not take the lock
  // off.
  EnsureCreated();
  ShowIcons();
  ui.lockGroup->SetActive(true);
  ui.popup->GetNode().SetActive(false);
  ui.btnClose->GetNode().SetActive(false);
  // The star meter stands still meanwhile; the shade keeps taps from the board.
  stateBefore = Configs::ThisRun().gameState;
  Configs::ThisRun().gameState = Configs::GAME_STATE::PAUSE;
  // Real seconds keep the entrance independent of the game's time scale. The view starts at 0.1 s
  // and the close button follows at 0.3 s.
  Routines::After(RealSeconds(0.1), {this, [this] { ui.popup->ShowView(); }});
  Routines::After(RealSeconds(0.3), {this, [this] { ui.btnClose->ShowView(); }});
}

void PausePopup2::TouchClose() {
  stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
  ui.lockGroup->SetActive(true);
  // The game state stays at PAUSE until Hidden runs, so play does not go on behind a popup that is
  // still leaving.
  ui.popup->HideView();
}

void PausePopup2::TouchRestart() {
  stateClosePopup = STATE_CLOSEPOPUP::RESTART;
  ui.lockGroup->SetActive(true);
  // Restart does not wait for a hide, so the time scale is put back here before the scene is
  // replaced.
  FrameTime::SetScale(kRunning);
  ReplayThisLevel(level);
}

void PausePopup2::TouchHome() {
  stateClosePopup = STATE_CLOSEPOPUP::HOME;
  ui.lockGroup->SetActive(true);
  // At currLevel 1 the menu loads straight away; at 2 an interstitial comes first if there is one.
  LoadAfterAdvert(FrontScenes::kMenu, FrontEndConfigs::ThisRun().currLevel > 1);
}

void PausePopup2::TouchSound() {
  FrontEndConfigs::SetSound(!FrontEndConfigs::ThisRun().isSound);
  ShowIcons();
}

void PausePopup2::TouchMusic() {
  FrontEndConfigs::SetMusic(!FrontEndConfigs::ThisRun().isMusic);
  // The setting is already stored, so it holds even when there is no music player to tell.
  if (const Ref<MusicManagers> music = MusicManagers::Instance()) {
    if (FrontEndConfigs::ThisRun().isMusic) {
      music->PlayMusicBG();
    } else {
      music->Source().Stop();
    }
  }
  ShowIcons();
}

void PausePopup2::ShowIcons() const {
  ui.iconSound->SetSprite(Sprite(SoundIcon(FrontEndConfigs::ThisRun().isSound)));
  ui.iconMusic->SetSprite(Sprite(MusicIcon(FrontEndConfigs::ThisRun().isMusic)));
}

void PausePopup2::Hidden() {
  if (stateClosePopup == STATE_CLOSEPOPUP::HOME) Scenes::Load(FrontScenes::kMenu);
  if (stateClosePopup == STATE_CLOSEPOPUP::RESTART) ReplayThisLevel(level);
  // The old state goes back only while the game is still in PAUSE. If something else has changed
  // it meanwhile, the newer state stands.
  if (stateClosePopup == STATE_CLOSEPOPUP::CONTINNUE && Configs::ThisRun().gameState == Configs::GAME_STATE::PAUSE) {
    Configs::ThisRun().gameState = stateBefore;
  }
  GetNode().SetActive(false);
  FrameTime::SetScale(kRunning);
}

void PausePopup::OnCreate() {
  ui.btnContinue->OnPointerClickCallBack_Completed.Listen({this, &PausePopup::TouchContinue});
  ui.btnRestart->OnPointerClickCallBack_Completed.Listen({this, &PausePopup::TouchRestart});
  ui.btnHome->OnPointerClickCallBack_Completed.Listen({this, &PausePopup::TouchHome});
  ui.btnLevelSelect->OnPointerClickCallBack_Completed.Listen({this, &PausePopup::TouchLevelSelect});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, &PausePopup::Hidden});
}

void PausePopup::OpenPausePopup(int pausedLevel) {
  ++FrontEndConfigs::ThisRun().interstitialAd_countPause;
  level = pausedLevel;
  GetNode().SetActive(true);
  EnsureCreated();
  PlayFrontSound(&SoundManager::PlaySound_Popup);
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  for (const Link<KQUIButton>* button : {&ui.btnContinue, &ui.btnRestart, &ui.btnHome}) (*button)->ShowView();
  ui.txtLevel->SetText(fmt::format("Level:{}", level));
  // The short delay sets the show apart from the switching off above.
  Routines::After(Seconds(0.01), {this, [this] { ui.popup->ShowView(); }});
}

void PausePopup::TouchContinue() {
  stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void PausePopup::TouchLevelSelect() {
  stateClosePopup = STATE_CLOSEPOPUP::LEVELSELECT;
  ui.lockGroup->SetActive(true);
  // The level list is optional and opens while this popup is still hiding. Hidden then only has to
  // switch the node off.
  if (ui.levelPopup) ui.levelPopup->ShowLevelPopup();
  ui.popup->HideView();
}

void PausePopup::TouchRestart() {
  // Both paths of a restart end here, with or without an advert. The level itself is reloaded
  // later still, in Hidden.
  const auto restart = [this] {
    stateClosePopup = STATE_CLOSEPOPUP::RESTART;
    ui.lockGroup->SetActive(true);
    ui.popup->HideView();
  };
  if (!Ads().isInterstititalAds_Avaiable()) return restart();
  ui.lockGroup->SetActive(true);
  Ads().ShowInterstitialAd_CallBack({this, restart});
}

void PausePopup::TouchHome() {
  stateClosePopup = STATE_CLOSEPOPUP::HOME;
  ui.lockGroup->SetActive(true);
  // From currLevel 2 an available advert comes before the hide. Either way the menu is loaded by
  // Hidden, so the choice has to be recorded before this point.
  if (FrontEndConfigs::ThisRun().currLevel >= 2 && Ads().isInterstititalAds_Avaiable()) {
    Ads().ShowInterstitialAd_CallBack({this, [this] { ui.popup->HideView(); }});
  } else {
    ui.popup->HideView();
  }
}

void PausePopup::Hidden() {
  if (stateClosePopup == STATE_CLOSEPOPUP::HOME) Scenes::Load(FrontScenes::kMenu);
  if (stateClosePopup == STATE_CLOSEPOPUP::RESTART) ReplayThisLevel(level);
  GetNode().SetActive(false);
}

}  // namespace pelmora::classic
