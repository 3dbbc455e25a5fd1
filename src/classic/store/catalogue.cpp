/*
 * Turns the shop's JSON into a Catalogue and hands out what a bought product holds. The file is
 * parsed once, at the first call of TheCatalogue, and later callers share that constant object.
 * GrantProduct takes a product's items from it and passes them one by one to FrontEndConfigs,
 * except for the piggy bank, whose coins come from the saved bank.
 */
#include "classic/store/catalogue.h"

#include "board/configs.h"
#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace pelmora::classic {
namespace {

constexpr std::string_view kFile = "data/classic/shop.json";

ConfigItemShopData ReadItem(const Json& json) {
  // A kind that matches no SHOPITEM name becomes COIN, with its count and price kept.
  return {.shopItemType =
              ParseEnum<FrontEndConfigs::SHOPITEM>(json["kind"].AsString()).value_or(FrontEndConfigs::SHOPITEM::COIN),
          .countItem = json["count"].AsInt(),
          .price = json["price"].AsInt()};
}

std::vector<ConfigItemShopData> ReadItems(const Json& json) {
  std::vector<ConfigItemShopData> items;
  for (const Json& item : json.Items()) items.push_back(ReadItem(item));
  return items;
}

std::vector<FrontEndConfigs::IAP_ID> ReadIds(const Json& json) {
  std::vector<FrontEndConfigs::IAP_ID> ids;
  for (const Json& name : json.Items()) {
    // Names that match no IAP_ID are skipped, so the list may be shorter than the file's.
    if (const auto id = ParseEnum<FrontEndConfigs::IAP_ID>(name.AsString())) ids.push_back(*id);
  }
  return ids;
}

bool RemovesAdverts(FrontEndConfigs::IAP_ID id) {
  using enum FrontEndConfigs::IAP_ID;
  return id == removead || id == removead_and_combo10 || id == brimvale_starter_pack;
}

}  // namespace

Catalogue ReadCatalogue(const Json& json) {
  Catalogue catalogue;
  // Walks the enum rather than the file, so that each id gets an entry and the at() in Product()
  // finds it.
  for (const FrontEndConfigs::IAP_ID id : EnumValues<FrontEndConfigs::IAP_ID>()) {
    const Json& product = json["products"][EnumName(id)];
    catalogue.products[id] = {.pack = {.idPack = id, .configItemShopDatas = ReadItems(product["items"])},
                              .listPrice = product["price"].AsString(),
                              .title = product["title"].AsString()};
  }
  catalogue.listShop = ReadIds(json["listShop"]);
  catalogue.loadMore = ReadIds(json["loadMore"]);
  catalogue.coinCells = ReadItems(json["coinCells"]);
  catalogue.freeCoin = ReadItem(json["freeCoin"]);
  catalogue.videoCoin = ReadItem(json["videoCoin"]);
  catalogue.wheelPrizes = ReadItems(json["wheel"]["prizes"]);
  for (const Json& weight : json["wheel"]["weights"].Items()) catalogue.wheelWeights.push_back(weight.AsFloat());
  return catalogue;
}

const Catalogue& TheCatalogue() {
  static const Catalogue catalogue = ReadCatalogue(Assets::ReadJson(kFile));
  return catalogue;
}

void GrantProduct(FrontEndConfigs::IAP_ID id) {
  Log::Debug("Granting {}", id);
  // A purchase delivered at start-up may come before the loader has read the coins.
  FrontEndConfigs::ThisRun().currCoin = FrontEndConfigs::GetCoin();
  if (RemovesAdverts(id)) FrontEndConfigs::SetRemoveAd();
  if (id == FrontEndConfigs::IAP_ID::removead || id == FrontEndConfigs::IAP_ID::brimvale_starter_pack)
    FrontEndConfigs::SetBuyIAP(id);
  if (id == FrontEndConfigs::IAP_ID::piggy_bank) {
    Configs::ThisRun().currPiggyBankCoin = Configs::GetPiggyBank();
    // The payout is the saved coins times PIGGYBANK_COIN_xVALUE, worked out before the bank is set
    // to 0.
    FrontEndConfigs::BuySucces_ItemShop(
        {.shopItemType = FrontEndConfigs::SHOPITEM::COIN,
         .countItem = Configs::PIGGYBANK_COIN_xVALUE * Configs::ThisRun().currPiggyBankCoin});
    Configs::SetPiggyBank(0);
    // Leaves here so that the catalogue's items are not added to the bank's coins.
    return;
  }
  for (const ConfigItemShopData& item : TheCatalogue().Product(id).pack.configItemShopDatas) {
    FrontEndConfigs::BuySucces_ItemShop(item);
  }
}

}  // namespace pelmora::classic
