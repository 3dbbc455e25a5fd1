// The widgets of the shop's list. Each draws what the catalogue says of its pack.
#pragma once

#include "foundation/profile/gift_type.h"
#include "services/segments/type_pack_iap.h"
#include "skin/skin.h"

namespace pelmora {

class ShopItemBase;
class ShopItemVideoCoin;
struct IAPPack;

constexpr float kShopWidth = 990;

ShopItemBase& BuildBundleRow(Node& root, TypePackIAP kind, skin::Tone tone);
// A third of the list wide.
ShopItemBase& BuildCoinCard(Node& root, TypePackIAP kind);
ShopItemVideoCoin& BuildVideoCoinRow(Node& root);

// The pack of that kind, or an empty one: a widget without a pack is built all the same, and never shown.
const IAPPack& PackOrBlank(TypePackIAP kind);
// One item of a pack, with its amount.
void MakePackItem(Node& parent, const IAPPack& pack, GiftType type, float size, bool hasWell);

}  // namespace pelmora
