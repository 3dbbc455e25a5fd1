/*
 * Builds the rows and cards of the shop's list and registers three of them as templates. Each pack
 * builder looks its pack up with `PackOrBlank`, sizes the given root, draws the plate, picture and
 * texts from the pack's data, and ends with `Sell`, which adds the buy button and the component
 * that the panel later drives. The video row shares the slim layout, but it has no pack and
 * carries a component of its own.
 */
#include "store/shop/shop_rows_view.h"

#include "engine/core/text.h"
#include "engine/ui/layout.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/gift_database.h"
#include "shell/popups/rewards/reward_element_view.h"
#include "store/iap/iap_database.h"
#include "store/shop/shop_item_base.h"
#include "store/shop/shop_item_video_coin.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr Vec2 kBuySize{290, 116};
constexpr float kSlimRowHeight = 220;
constexpr Vec2 kSlimPictureAt{-380, 8};
constexpr Vec2 kSlimBuyAt{322, 6};

// A pack without an offer gets no badge, so callers need not check first. Offer types other than
// `BestPrice` are red.
void MakeBadge(Node& root, const OfferData& offer, Vec2 at, Vec2 size) {
  if (offer.type == TypeOffer::None) return;
  const Tone tone = offer.type == TypeOffer::BestPrice ? Tone::Purple : Tone::Red;
  skin::Tag(root, "badge", {.at = at, .size = size, .anchor = anchor::kTop, .tone = tone, .key = offer.detail})
      .node.Add<skin::Pulse>(0.04f);
}

void MakePicture(Node& parent, const std::string& sprite, Vec2 at, float size) {
  // The glow is added before the icon so that it lies behind it, and is 1.3 times as wide to show
  // around the edge: 260 for a picture of 200.
  skin::Glow(parent, "glow", {.at = at, .size = size * 1.3f, .tint = skin::kGold.WithAlpha(0.55f)});
  skin::Icon(parent, "icon", {.at = at, .size = size, .sprite = sprite});
}

// Puts the `ShopItemBase` on the row's root, so showing or hiding the item takes the whole row
// with it. The button's own label serves as the price text, and only a pack with an offer gets the
// shine.
ShopItemBase& Sell(Node& root, TypePackIAP kind, Vec2 at, Vec2 size) {
  Button& buy = skin::Button(root, "buyBtn", {.at = at, .size = size});
  if (PackOrBlank(kind).offerData.type != TypeOffer::None) skin::FaceOf(buy).Add<skin::Shine>();
  return root.Add<ShopItemBase>(kind, ShopItemBase::Links{.buyBtn = buy, .priceTxt = skin::LabelOf(buy)});
}

// A plate with a picture and a name, which leaves room for a second line and a button.
void BuildSlimRow(Node& root, Tone tone, const std::string& sprite, const std::string& nameKey) {
  root.SetSize({kShopWidth, kSlimRowHeight});
  skin::Card(root, "plate", {.tone = tone});
  MakePicture(root, sprite, kSlimPictureAt, 165);
  skin::Heading(root, "name",
                {.at = {-55, 52}, .size = {430, 80}, .tone = tone, .key = nameKey, .align = TextAlign::Left});
}

// The left edge stays at -270 whatever the width, in line with the name above: a width of 430 is
// centred at -55, one of 340 at -100.
Label& MakeSecondLine(Node& parent, std::string name, const std::string& key, float width = 430) {
  return skin::Caption(parent, std::move(name),
                       {.at = {-270 + width / 2, -28},
                        .size = {width, 90},
                        .key = key,
                        .on = skin::On::Dark,
                        .fontSize = 36,
                        .align = TextAlign::Left});
}

void BuildRemoveAdsRow(Node& root) {
  const IAPPack& pack = PackOrBlank(TypePackIAP::RemoveAds);
  BuildSlimRow(root, Tone::Blue, pack.icon, pack.namePack);
  MakeSecondLine(root, "detail", pack.tittle);
  Sell(root, TypePackIAP::RemoveAds, kSlimBuyAt, kBuySize);
}

// A sale's `shopBanner` is looked up among the templates when `ShowSale` makes its widget, so
// these paths must match the ones that the sale data holds.
const RegisteredTemplate kBeginner("UI/Shop/BeginnerPack",
                                   [](Node& root) { BuildBundleRow(root, TypePackIAP::BeginnerPack, Tone::Pink); });
const RegisteredTemplate kBigRemoveAds("UI/Shop/BigRemoveAdsPack", [](Node& root) {
  BuildBundleRow(root, TypePackIAP::BigRemoveAdsPack, Tone::Red);
});
const RegisteredTemplate kRemoveAds("UI/Shop/RemoveAds", BuildRemoveAdsRow);

}  // namespace

const IAPPack& PackOrBlank(TypePackIAP kind) {
  // Static, so the reference handed out stays valid after the call.
  static const IAPPack kBlank;
  const IAPPack* const pack = IAPDatabase::Shipped().GetPack(kind);
  return pack ? *pack : kBlank;
}

void MakePackItem(Node& parent, const IAPPack& pack, GiftType type, float size, bool hasWell) {
  // `at` does not add a missing entry, so `type` must be one of the pack's own items.
  const RewardRandom& item = pack.itemsResult.at(type);
  MakeRewardElement(parent, EnumName(type), {}, {.size = size, .hasWell = hasWell})
      .Init(GiftDatabase::GetIconItem(type), item.amount, {.isAnim = false, .isUnlimitedItem = item.isUnlimited});
}

ShopItemBase& BuildBundleRow(Node& root, TypePackIAP kind, Tone tone) {
  const IAPPack& pack = PackOrBlank(kind);
  root.SetSize({kShopWidth, 410});
  skin::Card(root, "plate", {.tone = tone});
  // The sheet covers the upper part of the row, from 188 above its centre to 56 below, and leaves
  // the strip beneath for the name and the button. What is added to the sheet is placed from the
  // sheet's centre, not the row's.
  Node& sheet = skin::Card(root, "sheet", {.at = {0, 66}, .size = {kShopWidth - 36, 244}}).GetNode();
  MakePicture(sheet, pack.icon, {-345, 12}, 215);
  skin::Emitter(sheet, "sparkles", {.at = {-345, 12}, .size = 220});

  skin::Icon(sheet, "coin", {.at = {-160, 70}, .size = 78, .sprite = "icon/coin"});
  skin::Number(sheet, "coinTxt",
               {.at = {55, 70},
                .size = {330, 90},
                .tone = Tone::Orange,
                .text = LocalizedNumber(pack.GetAmount(GiftType::Coin)),
                .fontSize = 72,
                .align = TextAlign::Left});
  Node& items = sheet.AddChild("items", {.at = {122, -40}, .size = {660, 124}});
  // Packed from the left, five items of 124 with four gaps of 9 take 656 of the 660.
  items.Add<RowLayout>(LayoutOptions{.spacing = 9, .align = anchor::kLeft});
  // Coins have their own large line above, so they are left out of the small items.
  for (const auto& [type, item] : pack.itemsResult) {
    // The picture and the name tell of the adverts.
    if (type != GiftType::Coin && type != GiftType::RemoveAds) MakePackItem(items, pack, type, 124, true);
  }

  skin::Heading(root, "name",
                {.at = {-155, -120}, .size = {590, 90}, .tone = tone, .key = pack.namePack, .align = TextAlign::Left});
  MakeBadge(root, pack.offerData, {352, -34}, {270, 84});
  return Sell(root, kind, {322, -122}, kBuySize);
}

ShopItemBase& BuildCoinCard(Node& root, TypePackIAP kind) {
  const IAPPack& pack = PackOrBlank(kind);
  // Three cards of 314 with two gaps of 24 make 990, the width of the list. Change one of these
  // numbers and the others must follow.
  root.SetSize({314, 420});
  skin::Card(root, "card", {});
  MakePicture(root, pack.icon, {0, 78}, 205);
  skin::Number(root, "coinTxt",
               {.at = {0, -42},
                .size = {280, 84},
                .tone = Tone::Orange,
                .text = LocalizedNumber(pack.GetAmount(GiftType::Coin)),
                .fontSize = 64});
  MakeBadge(root, pack.offerData, {0, -8}, {240, 68});
  return Sell(root, kind, {0, -134}, {270, 106});
}

ShopItemVideoCoin& BuildVideoCoinRow(Node& root) {
  BuildSlimRow(root, Tone::Teal, "icon/coins_1", "s_shop_free_coins");
  // The caption and the count hang under one node, so that a single switch hides both.
  Node& limit = skin::Group(root, "limitTurnObj");
  // Moved right from its usual -100, so its left edge goes from -270 to -192 and the count's badge
  // fits in front.
  MakeSecondLine(limit, "caption", "s_shop_left_today", 340).GetNode().SetX(-22);
  Button& watch = skin::VideoButton(root, "buyBtn", {.at = kSlimBuyAt, .size = kBuySize, .key = "s_shop_free"});
  // `limitTurnObj` and `resetInNextDayObj` share the row's second line, so they are meant to show
  // one at a time.
  return root.Add<ShopItemVideoCoin>(ShopItemVideoCoin::Links{
      .buyBtn = watch,
      .amountTxt = skin::Number(root, "amountTxt", {.at = kSlimPictureAt + Vec2(0, -62), .tone = Tone::Orange}),
      .numVideoTxt = skin::Badge(limit, "numVideoTxt", {.at = {-236, -28}, .tone = Tone::Orange, .text = "0"}).label,
      .limitTurnObj = limit,
      .resetInNextDayObj = MakeSecondLine(root, "resetInNextDayObj", "s_shop_back_tomorrow").GetNode(),
  });
}

}  // namespace pelmora
