#pragma once

#include <map>
#include <string>
#include <vector>

#include "classic/front_end_configs.h"
#include "engine/data/json.h"

namespace pelmora::classic {

// A store product of the front end, as the shop lists it.
struct ProductListing {
  ConfigPackData pack;
  // The price that a store without its own price list shows.
  std::string listPrice;
  // The text key of its title on a shop cell.
  std::string title;
};

// What the front end sells and gives away, from its data file.
struct Catalogue {
  std::map<FrontEndConfigs::IAP_ID, ProductListing> products;
  // The cells of the list shop: first those shown at once, then those behind "load more".
  std::vector<FrontEndConfigs::IAP_ID> listShop;
  std::vector<FrontEndConfigs::IAP_ID> loadMore;
  std::vector<ConfigItemShopData> coinCells;
  ConfigItemShopData freeCoin;
  ConfigItemShopData videoCoin;
  // The prizes of the wheel and the weight of each position.
  std::vector<ConfigItemShopData> wheelPrizes;
  std::vector<float> wheelWeights;

  const ProductListing& Product(FrontEndConfigs::IAP_ID id) const { return products.at(id); }
};

const Catalogue& TheCatalogue();
Catalogue ReadCatalogue(const Json& json);

// Stores what a bought product gives: its items, and the removal of adverts or the bank's coins for those that give
// them.
void GrantProduct(FrontEndConfigs::IAP_ID id);

}  // namespace pelmora::classic
