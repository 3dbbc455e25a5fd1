/*
 * Pays coins for a video watched in the shop, under an optional daily limit. `Init` must run
 * first, because the other steps use the reward settings it takes from the segment. `Buy` asks for
 * the video, and `Pay` is its reward callback, which credits the coins and refreshes the widget.
 */
#include "store/shop/shop_item_video_coin.h"

#include "engine/core/text.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/saturating.h"
#include "services/segments/segment_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "store/ads/admob_ads.h"

namespace pelmora {

void ShopItemVideoCoin::Init() {
  rewardConfig = CurrentSegment().adsData.config->reward;
  ui.amountTxt->SetText(LocalizedNumber(rewardConfig.amountRV));
  ui.buyBtn->clicked.Listen({this, &ShopItemVideoCoin::Buy});
}

void ShopItemVideoCoin::InitState() {
  SetActive(rewardConfig.isRewardedStoreEnabled);
  const bool isLimited = rewardConfig.limitRVStoreEnabled;
  // Worked out in 64 bits, so the subtraction cannot overflow an `int`. With a maximum of 5 and 2
  // turns used, 3 are left; if the maximum is 3 after 5 turns, the result is -2 and counts as none
  // left.
  const int64_t turnsLeft = int64_t{rewardConfig.maximumRVStorePerDay} - NumTurnVideoCoinInDay();
  ui.limitTurnObj->SetActive(isLimited && turnsLeft > 0);
  ui.resetInNextDayObj->SetActive(isLimited && turnsLeft <= 0);
  if (!isLimited) return;
  ui.numVideoTxt->SetText(std::to_string(std::abs(turnsLeft)));
  ui.buyBtn->SetInteractable(turnsLeft > 0);
}

void ShopItemVideoCoin::Buy() {
  const Action notLoaded{this, [this] { ShowNoVideoNotice(ui.buyBtn->GetNode()); }};
  AdmobAds::Get().ShowVideoReward({this, &ShopItemVideoCoin::Pay}, notLoaded, {},
                                  AdsPlacement::VideoReward::VIDEO_COIN_IN_SHOP);
}

void ShopItemVideoCoin::Pay() {
  // The saturating sum holds a balance near the top of its range at the limit instead of letting
  // it wrap.
  UseProfile::SetCoin(SaturatingAdd(UseProfile::Coin(), rewardConfig.amountRV));
  // The turn is counted before `InitState` runs, so that the last turn of the day disables the
  // button at once.
  SetNumTurnVideoCoinInDay(NumTurnVideoCoinInDay() + 1);
  InitState();
  FlyUpReward(ui.buyBtn->GetNode().WorldPosition(), {GiftType::Coin, rewardConfig.amountRV});
  PlaySound("coin");
}

}  // namespace pelmora
