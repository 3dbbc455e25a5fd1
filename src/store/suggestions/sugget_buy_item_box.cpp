/*
 * Runs the popup that offers a booster for coins or for a video. `Setup` obtains the box, and
 * `Show` with an item type fills it from the current segment's settings and decides which buttons
 * appear. Either way of paying ends in `Grant`, which hands over the item, closes the box and
 * tells the rest of the game. Closing by any other way reports a skipped offer to the level's
 * suggestion controller, if there is one.
 */
#include "store/suggestions/sugget_buy_item_box.h"

#include <algorithm>

#include "board/game_play_controller.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/path_popups.h"
#include "services/segments/segment_controller.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/widgets/coin_top_ui.h"
#include "store/ads/admob_ads.h"
#include "store/shop/shop_box.h"
#include "store/suggestions/sugget_buy_item_controller.h"

namespace pelmora {
namespace {

constexpr float kNoThanksDelay = 1;
constexpr float kNoThanksFadeTime = 0.35f;
// Fits an `int`, whose largest value is 2147483647. Converting a larger float than that would be
// undefined, so the clamp comes before the cast.
constexpr float kHighestPrice = 1e9f;

}  // namespace

// In single precision, where 0.7 of 100 is 70; widened first, it would be 69.
int DiscountedPrice(int price, float percentDiscount) {
  return static_cast<int>(std::clamp(percentDiscount * static_cast<float>(price), 0.0f, kHighestPrice));
}

SuggetBuyItemBox& SuggetBuyItemBox::Setup(bool isPostEventPopupClose) {
  SuggetBuyItemBox& box = ObtainBox<SuggetBuyItemBox>(PathPopups::SUGGET_BUY_ITEM_BOX);
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void SuggetBuyItemBox::Init() {
  ui.coinTopUI->Init();
  ui.buyCoinBtn->clicked.Listen({this, &SuggetBuyItemBox::OnClickBuyCoin});
  ui.buyVideoBtn->clicked.Listen({this, &SuggetBuyItemBox::OnClickBuyVideo});
  ui.claimNoThankBtn->clicked.Listen({this, &SuggetBuyItemBox::Close});
  ui.closeBtn->clicked.Listen({this, &SuggetBuyItemBox::Close});
}

void SuggetBuyItemBox::Show(GiftType type) {
  Show();
  const auto& config = *CurrentSegment().suggetBuyItemSegmentData.config;
  typeItem = type;
  amountItem = config.amountItem;
  // Without this, a box shown again after a purchase would not report a skip.
  isBoughtItem = false;

  ui.numItemTxt->SetText(Format("×{0}", amountItem));
  if (const Gift* const gift = GiftDatabase::GetGift(type)) {
    ui.iconItemImg->SetSprite(gift->GetGiftSprite());
    ui.detailTxt->SetText(Localize("get_extral_item_in_sugget", Localize(gift->nameGift)));
  }

  const auto* const booster = CurrentSegment().coreGameData.config->bootsConfig.GetBoot(type);
  const bool hasPrice = config.isHasBuyCoin && booster;
  // `percentDiscount` is the share that is paid, not the share taken off: 0.7 on a price of 100
  // asks for 70.
  priceCoin = hasPrice ? DiscountedPrice(booster->price, config.percentDiscount) : 0;
  ui.priceCoinTxt->SetText(std::to_string(priceCoin));
  ui.buyCoinBtn->SetActive(hasPrice);
  ui.coinTopUI->SetActive(hasPrice);
  ui.buyVideoBtn->SetActive(config.isHasBuyVideo);

  ui.claimNoThankBtn->SetActive(false);
  ui.claimNoThankCG->SetAlpha(0);
  // A routine left from an earlier showing would bring the button back after it was hidden above.
  showBtnClaimIE.Stop();
  // The extra way out appears only when a video is the sole offer, and a second late. With a coin
  // price, the close button has to do.
  if (config.isHasBuyVideo && !hasPrice) showBtnClaimIE = StartRoutine(ShowNoThanks());
}

Routine SuggetBuyItemBox::ShowNoThanks() {
  co_await Seconds(kNoThanksDelay);
  ui.claimNoThankBtn->SetActive(true);
  ui.claimNoThankCG->Tween().Fade(1, kNoThanksFadeTime);
}

void SuggetBuyItemBox::OnClickBuyCoin() {
  // Having exactly the price is enough. With less, nothing is taken and this offer stays open.
  if (UseProfile::Coin() < priceCoin) {
    ShopBox::Setup();
    return;
  }
  UseProfile::SetCoin(UseProfile::Coin() - priceCoin);
  Grant(*ui.buyCoinBtn);
}

void SuggetBuyItemBox::OnClickBuyVideo() {
  const auto notLoaded = [this] { ShowNoVideoNotice(ui.buyVideoBtn->GetNode()); };
  // The item is granted in the reward callback, not at the tap, so a video that fails to load
  // gives nothing.
  AdmobAds::Get().ShowVideoReward({this, [this] { Grant(*ui.buyVideoBtn); }}, {this, notLoaded}, {},
                                  AdsPlacement::VideoReward::BUY_ITEM_IN_POPUP_SUGGET);
}

void SuggetBuyItemBox::Grant(const Button& from) {
  GiftDatabase::Claim(typeItem, amountItem, Reason::in_sugget_start_level);
  FlyUpReward(from.GetNode().WorldPosition(), {typeItem, amountItem});
  PlaySound("purchase");
  // Must be set before `Close`, which would otherwise count this purchase as a skip.
  isBoughtItem = true;
  Close();
  EventBus::Post(EventID::BUYED_ITEM, typeItem);
  // There may be no level running, and then no controller to tell.
  if (const auto boosters = GamePlayController::Part<SuggetBuyItemController>()) boosters->OnBuyItemOnSugget();
}

void SuggetBuyItemBox::Close() {
  // A second call while the box is already closed must not report another skip.
  if (!IsOpen()) return;
  BaseBox::Close();
  const auto boosters = GamePlayController::Part<SuggetBuyItemController>();
  if (boosters && !isBoughtItem) boosters->OnSkipSugget();
}

}  // namespace pelmora
