/*
 * Sells the packs that are paid for inside the game, without the platform store.
 * `BuyProductNotInapp` finds the pack and chooses a route by its `typeBuy`; coins are checked and
 * taken at once, while a video hands the pack over from a later callback. The routes that grant
 * something meet in `HandOver`, which posts the same success event as a store purchase, so
 * listeners need not know how the pack was paid for.
 */
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/event_id.h"
#include "shell/effects/money_effect_controller.h"
#include "store/ads/admob_ads.h"
#include "store/iap/iap_controller.h"

namespace pelmora {
namespace {

// Claims before posting, so that listeners see the goods in the profile.
void HandOver(IAPPack& pack) {
  pack.Claim(true);
  EventBus::Post(EventID::BUY_PRODUCT_SUCCESS, pack.type);
}

}  // namespace

// A pack that the catalogue lacks gives 0, the same answer as for a pack without a price.
int IapController::GetPriceNotInapp(TypePackIAP type) const {
  const IAPPack* const pack = inappDatabase.GetPackNotInapp(type);
  return pack ? pack->price : 0;
}

void IapController::BuyProductNotInapp(TypePackIAP type) {
  IAPPack* const pack = inappDatabase.GetPackNotInapp(type);
  if (!pack) return Log::Warning("The game sells no pack {}", type);
  EventBus::Post(EventID::BUY_PRODUCT_SUCCESS_FIRST, EnumName(type));
  switch (pack->typeBuy) {
    case TypeBuy::Diamod: return;
    case TypeBuy::Video: return BuyWithVideo(*pack);
    case TypeBuy::Coin: return BuyWithCoins(*pack);
    default: return HandOver(*pack);
  }
}

void IapController::BuyWithCoins(IAPPack& pack) {
  // A balance equal to the price is enough: with a price of 100, 100 coins buy the pack and 99
  // post the event and leave the balance alone.
  if (UseProfile::Coin() < pack.price) return EventBus::Post(EventID::NOT_ENOUGH_COIN_TO_BUY, pack.type);
  // The price is taken as a negative gift, before the contents are granted.
  GiftDatabase::Claim(GiftType::Coin, -pack.price);
  HandOver(pack);
}

void IapController::BuyWithVideo(IAPPack& pack) {
  const Action notLoaded{this, [] { ShowNoVideoNotice(Input::PointerPosition()); }};
  // The callback keeps a pointer to the pack because it runs after this method may have returned.
  // The pack lives in the database's vector, which must therefore not grow or shrink while a video
  // is showing.
  AdmobAds::Get().ShowVideoReward({this, [pack = &pack] { HandOver(*pack); }}, notLoaded, {},
                                  std::string(AdsPlacement::VideoReward::VIDEO_IN_SHOP) + pack.shortID);
}

}  // namespace pelmora
