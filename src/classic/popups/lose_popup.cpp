/*
 * Runs two popups for a lost level, each offering a revival or a way out. LosePopup2 first offers
 * a revival for a video or coins, then a restart or the menu; LosePopup puts revive and replay in
 * one view and also has a close button. In both, a button stores its action before hiding the
 * view, and the handler for the end of hiding reads it to decide what follows. lockGroup is set
 * while an advert or a hiding view is pending.
 */
#include "classic/popups/lose_popup.h"

#include "classic/front_end_configs.h"
#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/play/game_play_scene.h"
#include "classic/scenes/scene_names.h"
#include "classic/services/admob_manager.h"
#include "classic/services/menu_analytics.h"
#include "classic/services/sound_manager.h"
#include "classic/widgets/notification_popup.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "foundation/localisation/localize.h"

namespace pelmora::classic {
namespace {

void ReviveTheLevel() {
  // Shared by both popups; without a play scene it does nothing.
  if (const Ref<GamePlayScene> scene = GamePlayScene::Instance()) scene->Revive();
}

}  // namespace

void LosePopup2::OnCreate() {
  ThisRun().instance = this;
  ui.btnContinue_Video->OnPointerClickCallBack_Completed.Listen({this, &LosePopup2::TouchContinue_Video});
  ui.btnContinue_Coin->OnPointerClickCallBack_Completed.Listen({this, &LosePopup2::TouchContinue_Coin});
  ui.btnNoThanks->OnPointerClickCallBack_Completed.Listen({this, &LosePopup2::TouchNoThank});
  ui.btnRestart->OnPointerClickCallBack_Completed.Listen({this, &LosePopup2::TouchRestart});
  ui.btnHome->OnPointerClickCallBack_Completed.Listen({this, &LosePopup2::TouchHome});
  // Only the reward view reports its hiding, since the action view is left by loading a scene.
  ui.popupReward->HideBehavior.onCallback_Completed.Listen({this, &LosePopup2::PopupRewardHidden});
}

void LosePopup2::ShowLosePopup(int lostLevel, bool wasRevived) {
  level = lostLevel;
  isRevive = wasRevived;
  GetNode().SetActive(true);
  EnsureCreated();
  PlayFrontSound(&SoundManager::PlaySound_GameOver);
  // Stays locked until the chosen sequence has shown its first buttons and lifts it.
  ui.lockGroup->SetActive(true);
  for (const Link<KQUIView>* view : {&ui.popupReward, &ui.popupAction}) (*view)->GetNode().SetActive(false);
  for (const Link<KQUIButton>* button :
       {&ui.btnContinue_Video, &ui.btnContinue_Coin, &ui.btnNoThanks, &ui.btnRestart, &ui.btnHome}) {
    (*button)->GetNode().SetActive(false);
  }
  ui.txtCleanAllBoxs->SetText(Localize("s_front_clear_places", 3));
  // A level already revived gets no second offer and goes straight to restart and home.
  StartRoutine(isRevive ? ActionSequence() : OfferSequence());
}

// Unlocks after 0.3 seconds, with both ways to revive on show; the refusal follows 2.5 seconds
// later, at 2.8.
Routine LosePopup2::OfferSequence() {
  co_await Seconds(0.1);
  ui.popupReward->ShowView();
  co_await Seconds(0.1);
  ui.btnContinue_Video->ShowView();
  co_await Seconds(0.1);
  ui.btnContinue_Coin->ShowView();
  ui.lockGroup->SetActive(false);
  co_await Seconds(2.5);
  ui.btnNoThanks->ShowView();
}

Routine LosePopup2::ActionSequence() {
  // Also entered from PopupRewardHidden after a refusal, so it sets the lock itself instead of
  // relying on ShowLosePopup.
  ui.lockGroup->SetActive(true);
  ui.popupAction->ShowView();
  co_await Seconds(0.1);
  ui.btnRestart->ShowView();
  ui.lockGroup->SetActive(false);
  co_await Seconds(2);
  ui.btnHome->ShowView();
}

void LosePopup2::TouchContinue_Video() {
  ui.lockGroup->SetActive(true);
  if (!Ads().isRewardAds_Avaiable()) {
    // No advert will call back on this path, so the lock has to be lifted here.
    ui.lockGroup->SetActive(false);
    return Toast("No Video Available!");
  }
  Ads().ShowRewardAd_CallBack({this,
                               [this](AdsState state) {
                                 if (state == AdsState::FAIL) {
                                   ui.lockGroup->SetActive(false);
                                   return Toast("Revive Fail!");
                                 }
                                 // Set before hiding, so that PopupRewardHidden closes the popup
                                 // instead of going on to restart and home.
                                 rewardAction = REWARD_ACTION::REVIVE;
                                 ui.popupReward->HideView();
                                 ReviveLevel();
                                 FrontEndConfigs::SetDaily_FreeRevive();
                               }},
                              "", 0);
}

// The buttons lock as the coins go, so that a second tap cannot pay twice.
void LosePopup2::TouchContinue_Coin() {
  // Too few coins leave everything as it was, with no message; exactly the price is enough.
  if (FrontEndConfigs::ThisRun().currCoin < FrontEndConfigs::PRICE_COIN_REVIVE) return;
  FrontEndConfigs::SetCoin(FrontEndConfigs::ThisRun().currCoin - FrontEndConfigs::PRICE_COIN_REVIVE);
  ui.lockGroup->SetActive(true);
  rewardAction = REWARD_ACTION::REVIVE;
  ui.popupReward->HideView();
  ReviveLevel();
}

void LosePopup2::ReviveLevel() { ReviveTheLevel(); }

void LosePopup2::TouchNoThank() {
  ui.lockGroup->SetActive(true);
  // Makes PopupRewardHidden go on to the restart and home buttons.
  rewardAction = REWARD_ACTION::CLOSE;
  ui.popupReward->HideView();
}

void LosePopup2::PopupRewardHidden() {
  if (rewardAction == REWARD_ACTION::CLOSE) {
    StartRoutine(ActionSequence());
  } else {
    // After a revival the whole popup goes, and the level plays on beneath it.
    GetNode().SetActive(false);
  }
}

void LosePopup2::TouchRestart() {
  ui.lockGroup->SetActive(true);
  // Asks for the level that was lost, as given to ShowLosePopup, before the scene loads.
  GamePlayManager::ThisRun().askedLevel = level;
  Scenes::Load(FrontScenes::kPlay);
}

void LosePopup2::TouchHome() {
  ui.lockGroup->SetActive(true);
  if (Ads().isInterstititalAds_Avaiable()) {
    // The load is not tied to this popup's lifetime, unlike the revive callback, which uses its
    // views.
    Ads().ShowInterstitialAd_CallBack({Owner::Forever(), [] { Scenes::Load(FrontScenes::kMenu); }});
  } else {
    Scenes::Load(FrontScenes::kMenu);
  }
}

void LosePopup::OnCreate() {
  ThisRun().instance = this;
  ui.btnRevive->OnPointerClickCallBack_Completed.Listen({this, &LosePopup::TouchRevive});
  ui.btnReplay->OnPointerClickCallBack_Completed.Listen({this, &LosePopup::TouchReplay});
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &LosePopup::TouchClose});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, &LosePopup::Hidden});
}

void LosePopup::ShowLosePopup(int lostLevel, bool wasRevived) {
  Ads().Request_Banner();
  // Below level 2 the banner is hidden again and the loss is not counted towards interstitials.
  if (lostLevel < 2) {
    Ads().HideBannerAd();
  } else {
    // TouchReplay and TouchClose read whether this count is odd to space out the adverts.
    ++FrontEndConfigs::ThisRun().interstitialAd_countLose;
  }
  PlayFrontSound(&SoundManager::PlaySound_GameOver);
  level = lostLevel;
  isRevive = wasRevived;
  GetNode().SetActive(true);
  EnsureCreated();
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnRevive->GetNode().SetActive(false);
  ui.btnReplay->GetNode().SetActive(false);
  // Greyed when no video is ready or the level was already revived; the button is still shown.
  ui.btnRevive->SetInteractable(Ads().isRewardAds_Avaiable() && !isRevive);
  ui.txtLevel->SetText(fmt::format("Lv:{}", level));
  // Shows the view first, then revive at 0.4 and replay at 0.6.
  Sequence timeline(this);
  timeline.CallAt(0.01f, {this, [this] { ui.popup->ShowView(); }});
  timeline.CallAt(0.4f, {this, [this] { ui.btnRevive->ShowView(); }});
  timeline.CallAt(0.6f, {this, [this] { ui.btnReplay->ShowView(); }});
}

void LosePopup::TouchRevive() {
  // Asked again, because a video that was ready when the popup opened may be gone by the tap.
  if (!Ads().isRewardAds_Avaiable()) return;
  ui.lockGroup->SetActive(true);
  Ads().ShowRewardAd_CallBack({this,
                               [this](AdsState state) {
                                 // Lifted first for every outcome, so that a video not watched to
                                 // success leaves the popup usable.
                                 ui.lockGroup->SetActive(false);
                                 if (state != AdsState::SUCCESS) return;
                                 // With this action Hidden only switches the node off and loads no
                                 // scene.
                                 typeAction = LOSE_TYPE_ACTION::REVIVE;
                                 ui.lockGroup->SetActive(true);
                                 ReviveTheLevel();
                                 ui.popup->HideView();
                                 LogShowReward("Revive");
                               }},
                              "", 0);
}

void LosePopup::TouchReplay() {
  // One closure serves both paths, at once or after the advert. It only starts the hiding; Hidden
  // loads the level.
  const auto replay = [this] {
    typeAction = LOSE_TYPE_ACTION::RESTART;
    ui.lockGroup->SetActive(true);
    ui.popup->HideView();
  };
  // An odd count skips the advert: a count of 1 replays at once, 2 shows one if available, 3
  // replays at once.
  if (FrontEndConfigs::ThisRun().interstitialAd_countLose % 2 == 1 || !Ads().isInterstititalAds_Avaiable())
    return replay();
  ui.lockGroup->SetActive(true);
  Ads().ShowInterstitialAd_CallBack({this, replay});
}

void LosePopup::CloseNow() {
  typeAction = LOSE_TYPE_ACTION::CLOSE;
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
  // Loads at once without waiting for the view to hide; Hidden does nothing more for CLOSE.
  Scenes::Load(FrontScenes::kMenu);
}

void LosePopup::TouchClose() {
  // The same odd-count rule as for replay, with one more exemption while the player's current
  // level is below 2.
  if (FrontEndConfigs::ThisRun().currLevel < 2 || FrontEndConfigs::ThisRun().interstitialAd_countLose % 2 == 1 ||
      !Ads().isInterstititalAds_Avaiable()) {
    return CloseNow();
  }
  Ads().ShowInterstitialAd_CallBack({this, &LosePopup::CloseNow});
}

void LosePopup::Hidden() {
  GetNode().SetActive(false);
  // Only a restart has work left at this point, and the level must be set before the play scene
  // loads.
  if (typeAction == LOSE_TYPE_ACTION::RESTART) {
    GamePlayManager::ThisRun().askedLevel = level;
    Scenes::Load(FrontScenes::kPlay);
  }
}

}  // namespace pelmora::classic
