/*
 * Runs two forms of the panel that follows a won level. The first pays the coins as soon as it
 * opens and lets a video add to them; the second pays only when the player claims, either the
 * plain amount or one multiplied by a moving slider. Both work out how many stars are new before
 * they store the level's result, and add just those to the chest. Both leave through the shared
 * helpers at the top, which load the menu, with an advert if one is available, or the next level.
 */
#include "classic/popups/win_popup.h"

#include <algorithm>

#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/play/game_play_scene.h"
#include "classic/popups/shop_cells.h"
#include "classic/scenes/scene_names.h"
#include "classic/services/admob_manager.h"
#include "classic/services/menu_analytics.h"
#include "classic/services/sound_manager.h"
#include "classic/store/purchaser_manager.h"
#include "classic/widgets/notification_popup.h"
#include "engine/core/log.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"

namespace pelmora::classic {
namespace {

constexpr float kClaimHideDelay = 0.2f;
// The same value that MultiplierAt gives at 0, where the slider starts, so the label does not jump
// when the slider begins to move.
constexpr int kFirstMultiplier = 2;
// Where the stars of AddChestStar fly to.
constexpr Vec2 kChestAt{276, 8};
constexpr Color kChestFullTint{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};

}  // namespace

// The bands mirror each other around 0.5, with 5 in the middle and 2 at both ends. A limit belongs
// to the band above it: 0.24 gives 4, and 0.6 gives 4 again. As the slider moves evenly, the width
// of a band is its share of the time: 0.2 for 5, and 0.228 for the two bands of 2 together.
int MultiplierAt(float value) {
  if (value < 0.114f) return 2;
  if (value < 0.24f) return 3;
  if (value < 0.4f) return 4;
  if (value < 0.6f) return 5;
  if (value < 0.76f) return 4;
  if (value < 0.886f) return 3;
  return 2;
}

// A star count outside 1 to 3 gives no value, and the caller then keeps the coin value it already
// had.
std::optional<int> WinCoinsFor(int stars) {
  switch (stars) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 5;
    default: return std::nullopt;
  }
}

// Only an improvement counts: 3 stars after a best of 1 give 2, and 1 star after a best of 3 gives
// 0, not -2. Replaying a level at the same result therefore adds nothing to the chest.
int NewStars(int stars, int previousBest) { return std::max(stars - previousBest, 0); }

// Adverts get more frequent with progress: every third win up to level 10, every second from 11 to
// 20, and every win after that. At level 10 the sixth win is due, while at level 15 the seventh is
// not.
bool IsInterstitialDue(int reachedLevel, int winCount) {
  if (reachedLevel <= 10) return winCount % 3 == 0;
  if (reachedLevel <= 20) return winCount % 2 == 0;
  return true;
}

// The lock is not lifted here, as the scene is replaced in either case. The callback belongs to no
// popup and captures nothing, so it does not depend on the panel that started it.
void GoHomeAfterAdvert(Node& lockGroup) {
  lockGroup.SetActive(true);
  if (Ads().isInterstititalAds_Avaiable()) {
    Ads().ShowInterstitialAd_CallBack({Owner::Forever(), [] { Scenes::Load(FrontScenes::kMenu); }});
  } else {
    Scenes::Load(FrontScenes::kMenu);
  }
}

void PlayNextLevel(int wonLevel) {
  // After the last level the same level is asked for again, since the number is capped at
  // MAX_LEVEL.
  GamePlayManager::ThisRun().askedLevel = std::min(wonLevel + 1, FrontEndConfigs::MAX_LEVEL);
  Scenes::Load(FrontScenes::kPlay);
}

// The first popup.

void WinPopup::OnCreate() {
  ThisRun().instance = this;
  ui.btnChest->OnPointerClickCallBack_Completed.Listen({this, &WinPopup::TouchOpenChest});
  ui.btnReward->OnPointerClickCallBack_Completed.Listen({this, &WinPopup::TouchXReward});
  ui.btnNext->OnPointerClickCallBack_Completed.Listen({this, &WinPopup::TouchNext});
}

// The coin value passed in is ignored; the amount comes from the stars. Coins and stars are stored
// here, before the animation, while the new chest stars wait for ChestRoutine.
void WinPopup::ShowWinPopup(int level, int stars, int /*coinValue*/) {
  Ads().Request_Banner();
  if (level <= 1) Ads().HideBannerAd();
  PlayFrontSound(&SoundManager::PlaySound_Win);
  thisLevel = level;
  ++FrontEndConfigs::ThisRun().interstitialAd_countWin;
  Log::Debug("_countStar{}_{}_{}", stars, level, FrontEndConfigs::LevelStar(level));
  countStar = stars;
  coinValue = countStar * kCoinsPerStar;
  GetNode().SetActive(true);
  ui.txtRewardCoin->SetText(std::to_string(coinValue));
  ui.itemShopRemoveAd->InitIAP();
  FrontEndConfigs::SetCoin(FrontEndConfigs::GetCoin() + coinValue);
  // Has to come before SetLevelStar: afterwards the stored result would be this one, and no star
  // would count as new.
  addStar = NewStars(countStar, FrontEndConfigs::LevelStar(level));
  Log::Debug("AddStar {}", addStar);
  FrontEndConfigs::SetLevelStar(level, countStar);
  InitViews();
}

// Hides the parts and schedules their return. The offer labels show the total after a video, not
// the extra amount.
void WinPopup::InitViews() {
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnNext->GetNode().SetActive(false);
  ui.btnReward->GetNode().SetActive(false);
  ui.txtOffer->SetText(std::to_string(coinValue * kVideoFactor));
  ui.txtOfferShadow->SetText(std::to_string(coinValue * kVideoFactor));
  for (const Ref<KQUIView>& star : ui.listStars) star->GetNode().SetActive(false);
  // An earlier sequence that is still running would show parts that have just been hidden.
  sequenceShowView.Kill();
  Sequence show(this);
  show.CallAt(0.01f, {this, [this] { ui.popup->ShowView(); }});
  for (int i = 0; i < std::ssize(ui.listStars); ++i) {
    // Each star of the list gets its step, at 0.4, 0.6 and 0.8 seconds for the first three, and
    // the number earned is checked when the step fires. With 2 stars the third step does nothing,
    // not even the sound.
    show.CallAt(0.4f + 0.2f * static_cast<float>(i), {this, [this, i] {
                                                        if (countStar <= i) return;
                                                        ui.listStars[i]->ShowView();
                                                        PlayFrontSound(&SoundManager::PlaySound_WinStarPop);
                                                      }});
  }
  show.CallAt(0.8f, {this, &WinPopup::SetRotateLight});
  show.CallAt(1.5f, {this, [this] {
                       ui.btnReward->ShowView();
                       ui.btnReward->SetInteractable(true);
                       Node& offer = ui.itemShopRemoveAd->GetNode();
                       if (FrontEndConfigs::GetRemoveAd()) {
                         offer.SetActive(false);
                       } else if (thisLevel > 3) {
                         offer.SetActive(true);
                       }
                     }});
  // After level 1 the next button comes soon after the reward button; on other levels the reward
  // button stands without it for two seconds, from 1.5 to 3.5.
  show.CallAt(thisLevel == 1 ? 1.8f : 3.5f, {this, [this] { ui.btnNext->ShowView(); }});
  sequenceShowView = show;
  InitChestStar();
}

void WinPopup::SetRotateLight() {
  Node& light = *ui.objLight;
  // Each loop goes on from where the last one ended, 90 degrees further, and the linear ease keeps
  // the speed even across the joins, so the light seems to turn without a break.
  light.Tween().Turn(light.Rotation() - 90, 1).Ease(Ease::Linear).Loops(kEndless, Loop::Incremental);
}

// Shows the chest as it was before this win; ChestRoutine adds the new stars later, so the player
// sees it fill. The chest button stays off until then.
void WinPopup::InitChestStar() {
  const int count = FrontEndConfigs::GetChestCountStar();
  ui.txtChestCountStar->SetText(fmt::format("{}/{}", count, FrontEndConfigs::ThisRun().CHEST_STAR_MAX));
  ui.imgChestProgress->SetFillAmount(static_cast<float>(count) /
                                     static_cast<float>(FrontEndConfigs::ThisRun().CHEST_STAR_MAX));
  ui.btnChest->SetInteractable(false);
  StartRoutine(ChestRoutine());
}

Routine WinPopup::ChestRoutine() {
  co_await Seconds(1.5);
  AddChestStar(addStar);
  // Slightly less than the 0.5 seconds of the stars' flight, so the number and the bar change just
  // as the stars arrive.
  co_await Seconds(0.45);
  FrontEndConfigs::SetChestCountStar(FrontEndConfigs::GetChestCountStar() + addStar);
  const int count = FrontEndConfigs::GetChestCountStar();
  ui.txtChestCountStar->SetText(fmt::format("{}/{}", count, FrontEndConfigs::ThisRun().CHEST_STAR_MAX));
  ui.imgChestProgress->Tween().Fill(
      static_cast<float>(count) / static_cast<float>(FrontEndConfigs::ThisRun().CHEST_STAR_MAX), 0.2f);
  Image* const chest = ui.btnChest->GetNode().GetInChildren<Image>();
  if (count < FrontEndConfigs::ThisRun().CHEST_STAR_MAX) {
    if (chest) chest->SetTint(kWhite);
    // A chest that is not full can be opened only when a reward video is available.
    ui.btnChest->SetInteractable(Ads().isRewardAds_Avaiable());
  } else if (chest) {
    // A full chest waits, full, for the menu's chest button.
    chest->SetTint(kChestFullTint);
  }
}

void WinPopup::AddChestStar(int stars) {
  // Limited by the star nodes at hand; the stored count in ChestRoutine still gets the full
  // number. The stars shrink within 0.4 seconds, and are hidden when the move ends at 0.5.
  for (int i = 0; i < stars && i < std::ssize(ui.listChest_EfxStars); ++i) {
    Node& star = *ui.listChest_EfxStars[i];
    star.SetActive(true);
    star.Tween().Move(kChestAt, 0.5f).Then({this, [&star] { star.SetActive(false); }});
    star.Tween().Scale(0.2f, 0.4f);
  }
}

void WinPopup::TouchXReward() {
  if (!Ads().isRewardAds_Avaiable()) return;
  ui.lockGroup->SetActive(true);
  Ads().ShowRewardAd_CallBack({this,
                               [this](AdsState state) {
                                 ui.lockGroup->SetActive(false);
                                 if (state != AdsState::SUCCESS) return;
                                 // Turned off after a success so that the reward can't be
                                 // multiplied twice.
                                 ui.btnReward->SetInteractable(false);
                                 ui.txtRewardCoin->SetText(std::to_string(coinValue * kVideoFactor));
                                 ui.txtRewardCoin->GetNode().Tween().Punch(0.2f, 2);
                                 // The plain amount was paid when the popup opened, so only the
                                 // rest is added. With a coinValue of 10 and a factor of 4, the
                                 // label would show 40 and 30 would be paid here.
                                 FrontEndConfigs::SetCoin(FrontEndConfigs::GetCoin() + coinValue * (kVideoFactor - 1));
                                 LogShowReward("x4Reward");
                               }},
                              "", 0);
}

void WinPopup::TouchNext() {
  // The frequency follows the player's current level, not the level just won, which may be an
  // earlier one played again.
  const bool isDue =
      IsInterstitialDue(FrontEndConfigs::ThisRun().currLevel, FrontEndConfigs::ThisRun().interstitialAd_countWin);
  ui.lockGroup->SetActive(true);
  // A due advert that isn't available is skipped and does not hold the player back.
  if (isDue && Ads().isInterstititalAds_Avaiable()) {
    Ads().ShowInterstitialAd_CallBack({this, [this] { PlayNextLevel(thisLevel); }});
  } else {
    PlayNextLevel(thisLevel);
  }
}

void WinPopup::TouchHome() { GoHomeAfterAdvert(*ui.lockGroup); }

void WinPopup::BuyRemoveAd(const ConfigPackData& pack) {
  ui.lockGroup->SetActive(true);
  PurchaserManager::Instance()->BuyConsumable(
      pack.idPack, {this, [this](const std::string& product, PurchaserManager::IAP_CALLBACK_STATE state) {
                      // Lifted before the checks, so that each outcome leaves the panel usable. An
                      // answer for another product then ends without a message.
                      ui.lockGroup->SetActive(false);
                      if (state == PurchaserManager::IAP_CALLBACK_STATE::FAIL) return Toast("Buy Fail!");
                      if (product != EnumName(FrontEndConfigs::IAP_ID::removead)) return;
                      Toast("RemoveAd Success!");
                      ui.itemShopRemoveAd->GetNode().SetActive(false);
                    }});
}

// The second popup.

void WinPopup2::OnCreate() {
  ThisRun().instance = this;
  ui.popupReward->HideBehavior.onCallback_Completed.Listen({this, &WinPopup2::PopupReward_HideView_Finished});
  ui.btnClaim->OnPointerClickCallBack_Completed.Listen({this, &WinPopup2::TouchClaim});
  // The start of the click already stops the slider, so the multiplier stays the one the player
  // saw when pressing, and the completed click pays it.
  ui.btnClaimxReward->OnPointerClickCallBack_Start.Listen({this, &WinPopup2::TouchClaimxReward_Start});
  ui.btnClaimxReward->OnPointerClickCallBack_Completed.Listen({this, &WinPopup2::TouchClaimxReward});
  ui.btnNextLevel->OnPointerClickCallBack_Completed.Listen({this, &WinPopup2::TouchNextLevel});
  ui.btnHome->OnPointerClickCallBack_Completed.Listen({this, &WinPopup2::TouchHome});
}

// Stores the stars for level and chest at once, but pays no coins: those wait for one of the two
// claim buttons. The passed coin value is ignored here as well.
void WinPopup2::ShowWinPopup(int wonLevel, int stars, int /*coinValue*/) {
  level = wonLevel;
  countStar = stars;
  if (const std::optional<int> coins = WinCoinsFor(stars)) coinValue = *coins;
  Log::Debug("coinValue {}", coinValue);
  xReward = kFirstMultiplier;
  // Must be read before SetLevelStar replaces the result that it compares with.
  addStar = NewStars(countStar, FrontEndConfigs::LevelStar(level));
  FrontEndConfigs::SetLevelStar(level, countStar);
  FrontEndConfigs::SetChestCountStar(FrontEndConfigs::GetChestCountStar() + addStar);
  ui.txtClaimCoin->SetText(fmt::format("+{}", coinValue));
  ui.txtClaimxRewardCoin->SetText(fmt::format("+{}", coinValue * xReward));
  ShowViews();
}

void WinPopup2::ShowViews() {
  GetNode().SetActive(true);
  EnsureCreated();
  // Stays on until ShowRoutine has shown the multiplied claim and started its slider.
  ui.lockGroup->SetActive(true);
  for (const Link<KQUIView>* view : {&ui.popupReward, &ui.popupAction}) (*view)->GetNode().SetActive(false);
  for (const Link<KQUIButton>* button : {&ui.btnClaim, &ui.btnClaimxReward, &ui.btnNextLevel, &ui.btnHome}) {
    (*button)->GetNode().SetActive(false);
  }
  for (const Ref<KQUIView>& star : ui.listStars) star->GetNode().SetActive(false);
  ui.sliderReward->SetFillAmount(0);
  PlayFrontSound(&SoundManager::PlaySound_Win);
  StartRoutine(ShowRoutine());
}

// With three stars they appear at 0.5, 0.6 and 0.7 seconds, the multiplied claim at 0.8 and the
// plain claim at 1.1. The multiplied one is thus the only choice for the first 0.3 seconds.
Routine WinPopup2::ShowRoutine() {
  co_await Seconds(0.1);
  ui.popupReward->ShowView();
  co_await Seconds(0.4);
  for (int i = 0; i < std::ssize(ui.listStars) && i < countStar; ++i) {
    if (i > 0) co_await Seconds(0.1);
    ui.listStars[i]->ShowView();
    PlayFrontSound(&SoundManager::PlaySound_WinStarPop);
  }
  co_await Seconds(0.1);
  ui.btnClaimxReward->ShowView();
  InitSlider_Reward();
  ui.lockGroup->SetActive(false);
  co_await Seconds(0.3);
  ui.btnClaim->ShowView();
}

void WinPopup2::InitSlider_Reward() {
  // Runs from 0 to 1 and back without end, so the claim methods have to kill it through the kept
  // handle.
  slider = Tweens::Value(this, 0, 1, 1, [this](float value) { Slider_UpdateValue(value); })
               .Ease(Ease::Linear)
               .Loops(kEndless, Loop::Yoyo);
}

// Keeps the bar, xReward and the label in step, so what is paid is what was last shown. With a
// coinValue of 5, a value of 0.3 gives 4 and "+20", and 0.5 gives 5 and "+25".
void WinPopup2::Slider_UpdateValue(float value) {
  ui.sliderReward->SetFillAmount(value);
  xReward = MultiplierAt(value);
  ui.txtClaimxRewardCoin->SetText(fmt::format("+{}", coinValue * xReward));
}

// Pays the plain amount. The lock stays on while the panel hides, so a second claim can't be made;
// PopupReward_HideView_Finished lifts it later.
void WinPopup2::TouchClaim() {
  ui.lockGroup->SetActive(true);
  FrontEndConfigs::SetCoin(FrontEndConfigs::ThisRun().currCoin + coinValue);
  PlayFrontSound(&SoundManager::PlaySound_Cash);
  slider.Kill();
  StartRoutine(HideRewardAfter());
}

Routine WinPopup2::HideRewardAfter() {
  co_await Seconds(kClaimHideDelay);
  // The end of this animation triggers PopupReward_HideView_Finished, which brings in the second
  // panel.
  ui.popupReward->HideView();
}

void WinPopup2::TouchClaimxReward_Start() {
  ui.lockGroup->SetActive(true);
  slider.Kill();
}

void WinPopup2::TouchClaimxReward() {
  ui.lockGroup->SetActive(true);
  slider.Kill();
  // Without a video the lock is lifted again, so the plain claim is still open to the player.
  if (!Ads().isRewardAds_Avaiable()) {
    ui.lockGroup->SetActive(false);
    return Toast("No Video Available!");
  }
  Ads().ShowRewardAd_CallBack({this,
                               [this](AdsState state) {
                                 if (state == AdsState::FAIL) {
                                   ui.lockGroup->SetActive(false);
                                   return Toast("Claim Reward Fail!");
                                 }
                                 // Nothing has been paid before this point, so the whole product
                                 // is added, unlike in WinPopup, where the plain amount went out
                                 // first: 3 coins at 4 give 12.
                                 FrontEndConfigs::SetCoin(FrontEndConfigs::ThisRun().currCoin + coinValue * xReward);
                                 StartRoutine(HideRewardAfter());
                               }},
                              "", 0);
}

// Second stage, reached after either claim. The lock holds until the next-level button starts to
// show at 0.1 seconds, and the home button follows two seconds after it.
void WinPopup2::PopupReward_HideView_Finished() {
  ui.lockGroup->SetActive(true);
  ui.popupAction->ShowView();
  Routines::After(Seconds(0.1), {this, [this] {
                                   ui.btnNextLevel->ShowView();
                                   ui.lockGroup->SetActive(false);
                                 }});
  Routines::After(Seconds(2.1), {this, [this] { ui.btnHome->ShowView(); }});
}

// Goes on without the interstitial check that the first popup makes.
void WinPopup2::TouchNextLevel() {
  ui.lockGroup->SetActive(true);
  PlayNextLevel(level);
}

void WinPopup2::TouchHome() { GoHomeAfterAdvert(*ui.lockGroup); }

}  // namespace pelmora::classic
