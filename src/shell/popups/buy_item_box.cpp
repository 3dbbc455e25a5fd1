/*
 * Fills the box with one booster's picture, texts and price, and hands the booster out for coins
 * or after a video. Both routes end in Grant, which credits the gift, closes the box and posts the
 * event. Videos are capped per booster: the profile keeps the count and the time at which the cap
 * was reached, and the count returns to zero once the configured spacing has passed. That is
 * checked when the box is shown, and OnFrame counts down the rest while it stays open.
 */
#include "shell/popups/buy_item_box.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/ads_placement.h"
#include "foundation/util/keys/path_popups.h"
#include "foundation/util/time_manager.h"
#include "services/segments/booster_settings.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/level/level_adverts.h"

namespace pelmora {

BuyItemBox& BuyItemBox::Setup() { return ObtainBox<BuyItemBox>(PathPopups::BUY_ITEM_BOX); }

void BuyItemBox::Init() {
  ui.buyBtn->clicked.Listen({this, &BuyItemBox::OnClickBuy});
  ui.noThankBtn->clicked.Listen({this, &BuyItemBox::Close});
  ui.closeBtn->clicked.Listen({this, &BuyItemBox::Close});
  ui.buyVideoBtn->clicked.Listen({this, &BuyItemBox::OnClickBuyItemVideo});
}

void BuyItemBox::Show(GiftType type) {
  Show();
  typeItem = type;
  bootsConfig = BoosterSettingsOf(type);
  const Gift* const gift = GiftDatabase::GetGift(type);
  if (!gift) return;

  ui.iconImg->SetSprite(gift->GetGiftSprite());
  ui.iconItemVideo->SetSprite(gift->GetGiftSprite());
  ui.nameItemTxt->SetText(Localize(gift->nameGift));
  ui.detailItemTxt->SetText(Localize(gift->detailGift));
  ui.priceItemTxt->SetText(std::to_string(bootsConfig.price));
  ui.numReturnItemTxt->SetText(Format("×{0}", bootsConfig.packAmount));
  // The box is reused within a scene, so a countdown left by the last booster has to be cleared;
  // ShowVideoOffer sets it again where this one needs it.
  isCoolDownVideo = false;
  ui.buyVideoObj->SetActive(bootsConfig.isOnVideoBuy);
  if (bootsConfig.isOnVideoBuy) ShowVideoOffer();
}

void BuyItemBox::OnClickBuy() {
  // A balance equal to the price is enough. With less, nothing is taken and this box stays open
  // while the shop is called for.
  if (UseProfile::Coin() < bootsConfig.price) {
    GameController::ThisRun().above.openShop();
    return;
  }
  UseProfile::SetCoin(UseProfile::Coin() - bootsConfig.price);
  Grant(bootsConfig.packAmount);
}

void BuyItemBox::OnClickBuyItemVideo() {
  ShowVideoReward({this, &BuyItemBox::OnVideoWatched}, {this, [this] { ShowNoVideoNotice(ui.buyVideoBtn->GetNode()); }},
                  AdsPlacement::VideoReward::REVIVE_VIDEO);
}

void BuyItemBox::OnVideoWatched() {
  UseProfile::AddTurnSuggetBuyItemVideo(typeItem, 1);
  // The video that uses up the last turn stamps the time from which the rest is measured. With a
  // cap of 3, the first two videos leave turns over and the third sets the stamp.
  if (VideosLeft() == 0) UseProfile::SetLastTimeOverSuggetVideoBuyItem(typeItem, Clock::Now());
  ShowVideosLeft();
  Grant(bootsConfig.numItemAddBuyVideo);
}

void BuyItemBox::Grant(int amount) {
  GiftDatabase::Claim(typeItem, amount, Reason::in_campain_level);
  FlyUpReward(ui.buyBtn->GetNode().WorldPosition(), {typeItem, amount});
  PlaySound("purchase");
  Close();
  // Close has already taken the box off the stack, so listeners do not find it there.
  EventBus::Post(EventID::BUYED_ITEM, typeItem);
}

int BuyItemBox::VideosLeft() const {
  // The stored count can exceed the configured cap, so the difference is held at zero: a cap of 3
  // with 5 watched gives 0, not -2.
  return std::max(0, bootsConfig.cappingWatchVideoBuy - UseProfile::GetCurrentTurnSuggetBuyItemVideo(typeItem));
}

void BuyItemBox::ShowVideoOffer() {
  if (VideosLeft() == 0) {
    const DateTime cappedAt = UseProfile::GetLastTimeOverSuggetVideoBuyItem(typeItem);
    // With a spacing of 600 and 250 elapsed, 350 remain and the offer stays locked. At 600 or more
    // the count is cleared here, so the VideosLeft test at the end of this method sees the full
    // cap and unlocks the button at once.
    const int64_t rest = bootsConfig.spacingWatchVideoBuy - TimeManager::CaculateTime(cappedAt, Clock::Now());
    if (rest <= 0) UseProfile::SetTurnSuggetBuyItemVideo(typeItem, 0);
    isCoolDownVideo = rest > 0;
    timerCoolDown = static_cast<float>(rest);
  }
  ui.valueBuyVideoTxt->SetText(Format("+{0}", bootsConfig.numItemAddBuyVideo));
  ActiveBtnBuyItemVideo(VideosLeft() > 0);
}

void BuyItemBox::ActiveBtnBuyItemVideo(bool isActive) {
  ui.buyVideoBtn->SetInteractable(isActive);
  ui.turnLeftVideoObj->SetActive(isActive);
  ui.timeResetCappingVideo->SetActive(isCoolDownVideo);
  ShowVideosLeft();
}

void BuyItemBox::ShowVideosLeft() const { ui.numTurnLeftVideo->SetText(std::to_string(VideosLeft())); }

void BuyItemBox::OnFrame() {
  if (!isCoolDownVideo) return;
  // The countdown uses real time, in keeping with the clock times from which the rest was worked
  // out.
  timerCoolDown -= FrameTime::Delta(TimeKind::Real);
  const std::string time = TimeManager::ShowTime2(static_cast<int64_t>(timerCoolDown));
  ui.timeResetCappingVideo->SetText(Localize("s_refresh_in", time));
  if (timerCoolDown > 0) return;
  // The flag is cleared before ActiveBtnBuyItemVideo reads it to hide the countdown label; the
  // count is reset before VideosLeft is asked.
  isCoolDownVideo = false;
  UseProfile::SetTurnSuggetBuyItemVideo(typeItem, 0);
  ActiveBtnBuyItemVideo(VideosLeft() > 0);
}

}  // namespace pelmora
