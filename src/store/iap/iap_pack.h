#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/profile/reward_random.h"
#include "platform/purchases/purchases.h"
#include "services/segments/type_pack_iap.h"

namespace pelmora {

// How a pack is paid for.
PELMORA_ENUM(TypeBuy, Inapp, Diamod, Video, Coin, Free, Event, Limited, SpecialVideo);
PELMORA_ENUM(TypeOffer, None, LimitedOffer, MostPopular, BestPrice);

// A pack's badge in the shop.
struct OfferData {
  TypeOffer type = TypeOffer::None;
  // A key of the text table.
  std::string detail;
  std::string icon;

  PELMORA_RECORD(detail, icon)
};

// One entry of the catalogue.
struct IAPPack {
  static constexpr std::string_view SALE = "sale";

  std::string ProductID() const;
  // The second product of a pack that `isSale`. It is registered, but never sold.
  std::string ProductID_Origin() const;
  bool IsNotInappPack() const { return typeBuy != TypeBuy::Inapp; }
  int GetAmount(GiftType giftType) const;

  bool IsBought() const;
  void SetIsBought(bool value);
  // Bought, and not to be had twice.
  bool IsOwned() const { return productType == ProductType::NonConsumable && IsBought(); }

  // Grants the contents and shows them, unless the store is only handing back what the player owns.
  void Claim(bool isIapInited);

  // This and `tittle`, a line about the pack, are keys of the text table.
  std::string namePack;
  TypePackIAP type = TypePackIAP::None;
  ProductType productType = ProductType::Consumable;
  TypeBuy typeBuy = TypeBuy::Inapp;
  OfferData offerData;
  bool isHasInShopSugget = false;
  std::string shortID;
  // Runs when the player confirms the reward popup.
  Action actClaimDone;
  std::map<GiftType, RewardRandom> itemsResult;
  std::string defaultPrice;
  // In coins.
  int price = 0;
  std::string tittle;
  std::string icon;
  bool isSale = false;
  std::string idSale;
  float percentSale = 0;
  Reason reasonBuy = Reason::none;

  // The enumerations and the contents are read by name, in the database.
  PELMORA_RECORD(namePack, offerData, isHasInShopSugget, shortID, defaultPrice, price, tittle, icon, isSale, idSale,
                 percentSale)
};

}  // namespace pelmora
