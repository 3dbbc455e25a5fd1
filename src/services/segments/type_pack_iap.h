#pragma once

#include "engine/data/enum_names.h"

namespace pelmora {

// Every pack of the store's catalogue. The names end preference keys, so they never change.
PELMORA_ENUM(TypePackIAP, None, BeginnerPack, FindBundle, ProBundle, UtralBundle, LegendaryBundle, RemoveAds,
             BigRemoveAdsPack, CoinShopPack_1, CoinShopPack_2, CoinShopPack_3, CoinShopPack_4, CoinShopPack_5,
             CoinShopPack_6, WeeklySale, PickOne_1, PickOne_2, PickOne_3, PickOne_4, PickOne_5, PickOne_6, PickOne_7,
             ExtralBundle, RoyalPassPack);

}  // namespace pelmora
