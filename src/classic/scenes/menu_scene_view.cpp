/*
 * Builds the menu scene: the title screen with its buttons, the popups, and the templates for
 * level cells, rewards and wheel prizes. The popup makers share one path: MakeFrontPopup gives the
 * frame, widgets go into its content, and the popup's component is added to its root with links to
 * the parts it drives. What is sold or won comes from TheCatalogue(), and the shop's cells share
 * the card made by MakeShopCard. BuildMenu calls the makers and adds MenuManager last, since its
 * links refer to what they return.
 */
#include <algorithm>

#include "classic/popups/buy_item_popup.h"
#include "classic/popups/level_popup.h"
#include "classic/popups/reward_popup.h"
#include "classic/popups/setting_popup.h"
#include "classic/popups/shop_cells.h"
#include "classic/popups/shop_popup.h"
#include "classic/popups/spin_popup.h"
#include "classic/popups/start_pack_popup.h"
#include "classic/scenes/menu_manager.h"
#include "classic/scenes/scene_names.h"
#include "classic/store/catalogue.h"
#include "classic/views/front_look.h"
#include "classic/widgets/coin_group.h"
#include "classic/widgets/star_group.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "engine/system/settings.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_view.h"
#include "foundation/localisation/localize.h"

namespace pelmora::classic {
namespace {

using skin::Tone;
using enum FrontEndConfigs::SHOPITEM;

// The height of the coins and the settings button, measured down from the top anchors they both
// use.
constexpr float kTopY = -90;
constexpr float kCellPitch = 166;
constexpr float kRowPitch = 190;
constexpr Vec2 kCellSize{150, 170};
constexpr float kShopRow = 190;
constexpr float kShopWidth = 780;

// The three stars under a level's number.
std::vector<Ref<Image>> MakeStars(Node& parent, Vec2 at, float size, float gap) {
  std::vector<Ref<Image>> stars;
  for (int i = 0; i < 3; ++i) {
    // The stars spread one gap to either side of the middle one, which stands 10 higher. For a
    // level cell, at (0, -44) with a gap of 42, they lie at (-42, -44), (0, -34) and (42, -44).
    // They start with the unlit picture, and the returned Refs let the cell's component change it.
    stars.emplace_back(skin::Icon(parent, fmt::format("star{}", i + 1),
                                  {.at = at + Vec2((static_cast<float>(i) - 1) * gap, i == 1 ? 10.0f : 0.0f),
                                   .size = size,
                                   .sprite = "classic/star_off"}));
  }
  return stars;
}

void BuildLevelCell(Node& cell) {
  cell.SetPlace({.size = kCellSize});
  Button& button = skin::PlainButton(cell, "btnLevel", {.size = kCellSize});
  Node& face = skin::FaceOf(button);
  skin::Picture(face, "plate", {.sprite = "classic/tile"});
  Node& lock = skin::Icon(face, "iconLock", {.at = {0, 8}, .size = 80, .sprite = "icon/lock"}).GetNode();
  Label& number = skin::Number(face, "txtLevel", {.at = {0, 22}, .size = {130, 76}, .tone = Tone::Teal});
  std::vector<Ref<Image>> stars = MakeStars(face, {0, -44}, 40, 42);
  // Sits on the button's own node, while ItemLevel below goes on the cell and is given this button
  // through its links.
  KQUIButton& kit = button.GetNode().Add<KQUIButton>();
  // The stars are moved into the links, so the local vector must not be used after this line.
  cell.Add<ItemLevel>(ItemLevel::Links{number, lock, std::move(stars), kit});
}

const RegisteredTemplate kLevelCell("classic/ItemLevel", BuildLevelCell);

void BuildLevelRow(Node& row) {
  // The height equals the pitch that MakeLevelPopup gives the list; if one changes without the
  // other, rows overlap or drift apart.
  row.SetPlace({.size = {kCellPitch * LevelPopup::kPerRow, kRowPitch}});
  // The gap is the pitch less the cell, 166 - 150 = 16, so the cells begin 166 apart. The row is
  // one gap wider than its cells need, as the last cell has none after it.
  row.Add<RowLayout>(LayoutOptions{.spacing = kCellPitch - kCellSize.x});
  // A row holds kPerRow cells from the start, so the list above it counts in rows, not in levels.
  for (int i = 0; i < LevelPopup::kPerRow; ++i) Template::At("classic/ItemLevel").Make(&row);
}

const RegisteredTemplate kLevelRow("classic/LevelRow", BuildLevelRow);

LevelPopup& MakeLevelPopup(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "LevelPopup", {.size = {1000, 1560}, .title = Localize("s_front_levels")});
  // The text is there until LevelPopup, which is handed this label, writes the real count.
  Label& stars =
      skin::Heading(popup.content, "txtCounStar", {.at = {60, -40}, .anchor = anchor::kTop, .text = "0/3000"});
  skin::Icon(popup.content, "starIcon",
             {.at = {-160, -40}, .size = 70, .anchor = anchor::kTop, .sprite = "classic/star_on"});
  Node& viewport = popup.content.AddChild("grid", {.at = {0, -90}, .anchor = anchor::kTop, .pivot = anchor::kTop});
  // SetSize takes both dimensions, so the width that StretchX has just worked out is read back and
  // only the height is new. StretchX is evaluated before the argument of SetSize, which makes the
  // chained form work; reading the width earlier would give the old one.
  viewport.StretchX(10, 10).SetSize({viewport.Size().x, 1180});
  RecyclingList& grid = RecyclingList::AddTo(viewport, Template::At("classic/LevelRow"), kRowPitch);
  return popup.root.Add<LevelPopup>(LevelPopup::Links{popup.panel, *popup.closeBtn, popup.lockGroup, stars, grid});
}

// A cell of the shop: a card with its picture, what it gives and its button.
struct ShopCard {
  // Plain references to parts of a card that belongs to its parent node. The struct serves to pass
  // them on to a component's links while the scene is being built and should not be kept longer.
  Node& card;
  Label& title;
  Label& count;
  KQUIButton& button;
  Label& price;
};

// A card of `lines` lines under its title: a pack lists each of its goods, which takes two or three, and its title
// may wrap onto a second line above them.
ShopCard MakeShopCard(Node& parent, std::string name, const std::string& icon, const std::string& title, Tone tone,
                      int lines = 1, std::string buttonIcon = {}) {
  constexpr float kLineHeight = 42;
  constexpr float kTitleLine = 53;
  constexpr float kMargin = 12;
  // The layout follows the number of lines asked for, not the goods: a product with several kinds
  // of goods but one line gets the plain card.
  const bool isPack = lines > 1;
  const float titleHeight = isPack ? 2 * kTitleLine : 60;
  const float countHeight = 50 + static_cast<float>(lines - 1) * kLineHeight;
  // A plain card is 190 - 16 = 174 high. A pack of three lines has a title of 106 and goods of 50
  // + 2 * 42 = 134, and with three margins of 12 comes to 276; one of two lines comes to 234.
  const float height = isPack ? titleHeight + countHeight + 3 * kMargin : kShopRow - 16;
  Node& card = skin::Card(parent, std::move(name), {.size = {kShopWidth, height}}).GetNode();
  skin::Icon(card, "icon", {.at = {-300, 0}, .size = 120, .sprite = icon});
  // Between the icon and the button, with a margin on each side, so that a long title shrinks rather than runs under.
  constexpr float kTextX = -58;
  // The text runs from -223 to 107. The icon ends at -240 and the button begins at 135, which
  // leaves 17 and 28 clear; widening either neighbour or the text eats into these.
  constexpr float kTextWidth = 330;
  // Heights are measured from the card's middle. On a plain card the title begins at 87 - 29 = 58
  // and the count at 58 - 60 - 7 = -9, so the pair ends at -59, nearly as far from the bottom edge
  // as from the top. On a pack of three lines the title begins at 126 and the goods at 20.
  const float titleTop = height / 2 - (isPack ? kMargin : kMargin + 17);
  const float countTop = titleTop - titleHeight - (isPack ? 0 : 7);
  Label& heading = skin::Heading(card, "title",
                                 {.at = {kTextX, titleTop - titleHeight / 2},
                                  .size = {kTextWidth, titleHeight},
                                  .text = title,
                                  .fontSize = 46,
                                  .align = TextAlign::Left});
  if (isPack) {
    // The style is copied, changed in two fields and set back, so the font size and tone given
    // above are kept. Aligned to the bottom, a title of one line sits next to the goods and leaves
    // the spare line above it.
    TextStyle style = heading.Style();
    style.wrap = true;
    style.verticalAlign = VerticalAlign::Bottom;
    heading.SetStyle(style);
  }
  Label& count = skin::Caption(
      card, "count",
      {.at = {kTextX, countTop - countHeight / 2}, .size = {kTextWidth, countHeight}, .align = TextAlign::Left});
  KQUIButton& button = AsKitButton(
      skin::Button(card, "btnBuy", {.at = {250, 0}, .size = {230, 110}, .tone = tone, .icon = std::move(buttonIcon)}));
  // The picture, what it gives, then its price, in the order of reading.
  card.Add<MirroredForReading>();
  return {card, heading, count, button, skin::LabelOf(button.Button())};
}

// Joins the pack's goods into one string, with a dot between neighbours; a pack without goods
// gives an empty string. Nothing here breaks the text into lines: the caller sizes the card for
// them and the label does the rest.
std::string PackSummary(const ConfigPackData& pack) {
  std::string text;
  for (const ConfigItemShopData& item : pack.configItemShopDatas) {
    // Indexed by the item type's numeric value, so the order must follow the enum: coins, undo,
    // hint, shuffle. A type added to the enum needs an entry here and in both kTitles tables
    // below, or the index runs past the end.
    static const char* const kCounts[] = {"s_front_n_coins", "s_front_n_undos", "s_front_n_hints",
                                          "s_front_n_shuffles"};
    text += fmt::format("{}{}", text.empty() ? "" : " · ",
                        Localize(kCounts[static_cast<int>(item.shopItemType)], item.countItem));
  }
  return text;
}

std::string IconOfPack(const ConfigPackData& pack) {
  // The order of the tests matters. Removing adverts has its own picture whatever the pack holds,
  // several goods share the gift, and the empty pack is sorted out before front() is called, which
  // requires an element.
  if (pack.idPack == FrontEndConfigs::IAP_ID::removead) return "icon/no_ads";
  if (pack.configItemShopDatas.size() > 1) return "icon/gift";
  return pack.configItemShopDatas.empty() ? "icon/shop" : ItemIcon(pack.configItemShopDatas.front().shopItemType);
}

// In a list that scrolls, a pack of several kinds lists its goods on a line for each kind, up to three; elsewhere
// they shrink into one.
ItemShopIAP& MakeProductCell(Node& parent, FrontEndConfigs::IAP_ID id, bool scrolls = true) {
  const ProductListing& listing = TheCatalogue().Product(id);
  // An empty pack still gets one line and a pack of five kinds gets three, so a card is never
  // taller than 276. The cast is needed because clamp wants its three values in one type.
  const int lines = scrolls ? std::clamp(static_cast<int>(listing.pack.configItemShopDatas.size()), 1, 3) : 1;
  const ShopCard card =
      MakeShopCard(parent, EnumName(id), IconOfPack(listing.pack), Localize(listing.title), Tone::Orange, lines);
  // Removing adverts is described in words; other products list the goods of their pack.
  card.count.SetText(id == FrontEndConfigs::IAP_ID::removead ? Localize("s_front_no_adverts_forever")
                                                             : PackSummary(listing.pack));
  // The component is given the same pack that the card was drawn from, so what is shown and what
  // is handed on come from one listing.
  return card.card.Add<ItemShopIAP>(listing.pack, ItemShopIAP::Links{card.button, card.price});
}

ShopPopup2& MakeShopPopup(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "ShopPopup2", {.size = {960, 1600}, .title = Localize("s_front_shop")});
  Node& viewport =
      popup.content.AddChild("scrollView", {.at = {0, -10}, .anchor = anchor::kTop, .pivot = anchor::kTop});
  // The list starts 10 below the top of the content and is 20 shorter than it, which leaves 10
  // free at the bottom too. As in the level list, the stretched width is read back before the
  // height is set.
  viewport.StretchX().SetSize({viewport.Size().x, popup.content.Size().y - 20});
  ScrollView& scroller = ScrollView::AddTo(viewport);
  Node& list = scroller.Content();
  // The cards differ in height, from 174 to 276, so a column layout places them, not a fixed
  // pitch. With fitsContent the list takes its length from the cards, which gives the scroll view
  // its range.
  list.Add<ColumnLayout>(
      LayoutOptions{.spacing = 14, .padding = {.top = 10, .bottom = 20}, .align = anchor::kTop, .fitsContent = true});

  const Catalogue& catalogue = TheCatalogue();
  const ShopCard free =
      MakeShopCard(list, "ItemShop_FreeCoin", "icon/gift", Localize("s_front_daily_gift"), Tone::Green);
  free.price.SetText(Localize("s_front_free"));
  // This card uses the price label for a word, and ItemShop_FreeCoin is linked to the count and
  // the button alone.
  free.card.Add<ItemShop_FreeCoin>(catalogue.freeCoin, ItemShop_FreeCoin::Links{free.count, free.button});
  const ShopCard video =
      MakeShopCard(list, "ItemShop_VideoCoin", "icon/video", Localize("s_front_video_coins"), Tone::Orange);
  // The videos left today, on the button's corner.
  Label& left = skin::Badge(skin::FaceOf(video.button.Button()), "txtCountVideo",
                            {.at = {112, 60}, .tone = Tone::Red, .text = "10"})
                    .label;
  video.price.SetText(Localize("s_front_watch"));
  video.card.Add<ItemShop_VideoCoin>(catalogue.videoCoin,
                                     ItemShop_VideoCoin::Links{video.count, left, video.button, popup.lockGroup});
  for (int i = 0; i < std::ssize(catalogue.coinCells); ++i) {
    const ConfigItemShopData& item = catalogue.coinCells[i];
    // Indexed by item type, in the same order as the counts in PackSummary.
    static const char* const kTitles[] = {"s_front_coins", "s_front_undo", "s_front_hint", "s_front_shuffle"};
    // The coin stands beside the price, as on every price button.
    const ShopCard cell =
        MakeShopCard(list, fmt::format("ItemShop{}", i + 1), ItemIcon(item.shopItemType),
                     Localize(kTitles[static_cast<int>(item.shopItemType)]), Tone::Blue, 1, "icon/coin");
    cell.card.Add<ItemShop>(item, ItemShop::Links{cell.count, cell.price, cell.button});
  }
  // The cards are laid out in the order they are made: the listed products, the button for more
  // offers, the further products and, last, the removal of adverts. Moving a block moves its cards
  // on screen.
  std::vector<Ref<ItemShopIAP>> products;
  for (const FrontEndConfigs::IAP_ID id : catalogue.listShop) products.emplace_back(MakeProductCell(list, id));
  KQUIButton& loadMore = KitButton(list, "btnLoadMores",
                                   {.size = {520, 130}, .tone = Tone::Purple, .text = Localize("s_front_more_offers")});
  // These cells are kept twice: with all products as shop cells, and here as bare nodes, so that
  // the popup can treat the further offers as one group.
  std::vector<Ref<Node>> more;
  for (const FrontEndConfigs::IAP_ID id : catalogue.loadMore) {
    ItemShopIAP& cell = MakeProductCell(list, id);
    products.emplace_back(cell);
    more.emplace_back(cell.GetNode());
  }
  ItemShopIAP& removeAd = MakeProductCell(list, FrontEndConfigs::IAP_ID::removead);
  products.emplace_back(removeAd);
  // The button for more offers is linked both as a button and as a node. The two vectors are moved
  // in, so nothing may read them afterwards.
  return popup.root.Add<ShopPopup2>(ShopPopup2::Links{popup.panel, *popup.closeBtn, popup.lockGroup, scroller, loadMore,
                                                      loadMore.GetNode(), std::move(more), removeAd,
                                                      std::move(products)});
}

ShopPopup& MakeTabbedShop(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "ShopPopup", {.size = {960, 1500}, .title = Localize("s_front_store")});
  KQUIButton& coinTab = KitButton(popup.content, "btnCoin",
                                  {.at = {-200, -60},
                                   .size = {340, 110},
                                   .anchor = anchor::kTop,
                                   .tone = Tone::Blue,
                                   .text = Localize("s_front_boosters")});
  KQUIButton& storeTab = KitButton(popup.content, "btnStore",
                                   {.at = {200, -60},
                                    .size = {340, 110},
                                    .anchor = anchor::kTop,
                                    .tone = Tone::Orange,
                                    .text = Localize("s_front_offers")});
  // The two pictures lie at the places of the tabs but are their siblings, so the popup can switch
  // them apart from the buttons. Moving a tab means moving its picture as well.
  Node& imageItem = skin::Icon(popup.content, "imageItem",
                               {.at = {-200, -60}, .size = 100, .anchor = anchor::kTop, .sprite = "icon/undo"})
                        .GetNode();
  Node& imageIAP = skin::Icon(popup.content, "imageIAP",
                              {.at = {200, -60}, .size = 100, .anchor = anchor::kTop, .sprite = "icon/gift"})
                       .GetNode();
  // Takes the same place and size as shopIAPGroup below, so the two tabs' contents cover each
  // other unless one is hidden. Neither is hidden here; the popup receives both.
  Node& items = skin::Group(popup.content, "shopItemGroup", {.at = {0, -40}, .size = {kShopWidth, 900}});
  items.Add<ColumnLayout>(LayoutOptions{.spacing = 14});
  const Catalogue& catalogue = TheCatalogue();
  for (int i = 0; i < std::ssize(catalogue.coinCells); ++i) {
    const ConfigItemShopData& item = catalogue.coinCells[i];
    static const char* const kTitles[] = {"s_front_coins", "s_front_undo", "s_front_hint", "s_front_shuffle"};
    const ShopCard cell =
        MakeShopCard(items, fmt::format("ItemShop{}", i + 1), ItemIcon(item.shopItemType),
                     Localize(kTitles[static_cast<int>(item.shopItemType)]), Tone::Blue, 1, "icon/coin");
    cell.card.Add<ItemShop>(item, ItemShop::Links{cell.count, cell.price, cell.button});
  }
  Node& offers = skin::Group(popup.content, "shopIAPGroup", {.at = {0, -40}, .size = {kShopWidth, 900}});
  offers.Add<ColumnLayout>(LayoutOptions{.spacing = 14});
  std::vector<Ref<ItemShopIAP>> cells;
  for (const FrontEndConfigs::IAP_ID id :
       {FrontEndConfigs::IAP_ID::coin_500, FrontEndConfigs::IAP_ID::combo_10, FrontEndConfigs::IAP_ID::mega_bundle}) {
    // This shop does not scroll, so its cells ask for the single-line card, 174 high whatever the
    // pack holds.
    cells.emplace_back(MakeProductCell(offers, id, false));
  }
  ItemShopIAP& removeAd = MakeProductCell(offers, FrontEndConfigs::IAP_ID::removead, false);
  ItemShopIAP& removeAdCombo = MakeProductCell(offers, FrontEndConfigs::IAP_ID::removead_and_combo10, false);
  // The two products that remove adverts are in the common list and are also linked by themselves,
  // so the group can reach them without searching by id.
  cells.emplace_back(removeAd);
  cells.emplace_back(removeAdCombo);
  ShopIAPGroup& group = offers.Add<ShopIAPGroup>(ShopIAPGroup::Links{std::move(cells), removeAd, removeAdCombo});
  return popup.root.Add<ShopPopup>(ShopPopup::Links{popup.panel, *popup.closeBtn, coinTab, storeTab, popup.lockGroup,
                                                    group, items, imageItem, imageIAP});
}

void BuildRewardRow(Node& row) {
  row.SetPlace({.size = {180, 240}});
  // The layout places the outer row while the entrance belongs to this inner view, so animating
  // the view leaves the row's place in the layout alone.
  KQUIView& view = AnimatedGroup(row, "view", {.size = {180, 240}}, "StarIn");
  skin::Well(view.GetNode(), "ground", {.size = {176, 200}, .tone = Tone::Purple});
  Image& icon = skin::Icon(view.GetNode(), "icon", {.at = {0, 20}, .size = 120});
  Label& count = skin::Number(view.GetNode(), "txtCountItem", {.at = {0, -80}, .size = {176, 70}});
  row.Add<RewardItem>(RewardItem::Links{icon, count, view});
}

// The reward popup and the chest popup both stamp from this template. Four rows with gaps of 12
// take 4 * 180 + 3 * 12 = 756 of the 800 that each popup gives them, so a wider row leaves room
// for fewer.
const RegisteredTemplate kRewardRow("classic/RewardItem", BuildRewardRow);

RewardPopup& MakeRewardPopup(Node& parent) {
  // The frame comes without its own close button, so popup.closeBtn is not touched here; the
  // collect button made below is linked in its place.
  const FrontPopup popup = MakeFrontPopup(
      parent, "RewardPopup", {.size = {920, 900}, .title = Localize("s_front_rewards"), .hasClose = false});
  Image& light = skin::Sunburst(popup.content, "objLight", {.at = {0, 60}, .size = 760});
  Node& rows = skin::Group(popup.content, "contentReward", {.at = {0, 60}, .size = {800, 260}});
  rows.Add<RowLayout>(LayoutOptions{.spacing = 12});
  KQUIButton& close =
      KitButton(popup.content, "btnClose",
                {.at = {0, 110}, .size = {400, 140}, .anchor = anchor::kBottom, .text = Localize("s_front_collect")});
  KQUIButton& twice = skin::VideoButton(popup.content, "btnWatchAds",
                                        {.at = {190, 110}, .size = {340, 140}, .anchor = anchor::kBottom, .text = "x2"})
                          .GetNode()
                          .Add<KQUIButton>();
  twice.GetNode().Add<KQUIView>("ButtonIn", "");
  return popup.root.Add<RewardPopup>(RewardPopup::Links{popup.panel, close, twice, popup.lockGroup, light.GetNode(),
                                                        rows, Template::At("classic/RewardItem")});
}

StartPackPopup& MakeStartPackPopup(Node& parent) {
  // The goods shown and the pack handed to the component come from this one listing, so they
  // cannot differ.
  const ProductListing& listing = TheCatalogue().Product(FrontEndConfigs::IAP_ID::brimvale_starter_pack);
  const FrontPopup popup =
      MakeFrontPopup(parent, "StartPackPopup", {.size = {920, 1000}, .title = Localize("s_front_starter_pack")});
  skin::Body(
      popup.content, "noAds",
      {.at = {0, -60}, .size = {760, 70}, .anchor = anchor::kTop, .text = Localize("s_front_starter_pack_hint")});
  Label& ends = skin::Heading(popup.content, "txtTime", {.at = {0, -150}, .anchor = anchor::kTop, .tone = Tone::Red});
  ends.GetNode().Add<CountDownTimeGroupFake>(ends);
  Node& items = skin::Group(popup.content, "items", {.at = {0, 10}, .size = {800, 260}});
  items.Add<RowLayout>(LayoutOptions{.spacing = 12});
  std::vector<Ref<ItemPack>> packs;
  for (const ConfigItemShopData& item : listing.pack.configItemShopDatas) {
    // One slot for each of the pack's goods. Four of them take 4 * 190 + 3 * 12 = 796 of the
    // group's 800, so a fifth would not fit.
    Node& slot = skin::Group(items, "ItemPack", {.size = {190, 240}});
    KQUIView& view = AnimatedGroup(slot, "itemPackView", {.size = {190, 240}}, "StarIn");
    skin::Well(view.GetNode(), "ground", {.size = {180, 190}, .tone = Tone::Purple});
    // The icon is settled here from the item's type and is not linked; ItemPack receives just the
    // count and the view.
    skin::Icon(view.GetNode(), "icon", {.at = {0, 20}, .size = 120, .sprite = ItemIcon(item.shopItemType)});
    Label& count = skin::Number(view.GetNode(), "txtCountItem", {.at = {0, -80}, .size = {180, 70}});
    packs.emplace_back(slot.Add<ItemPack>(ItemPack::Links{count, view}));
  }
  KQUIButton& buy = KitButton(popup.content, "btnBuy",
                              {.at = {0, 130}, .size = {460, 150}, .anchor = anchor::kBottom, .tone = Tone::Orange});
  return popup.root.Add<StartPackPopup>(listing.pack,
                                        StartPackPopup::Links{std::move(packs), *popup.closeBtn, buy, popup.panel,
                                                              skin::LabelOf(buy.Button()), popup.lockGroup});
}

PiggyBankPopup& MakePiggyBankPopup(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "PiggyBankPopup", {.size = {920, 1160}, .title = Localize("s_front_piggy_bank")});
  skin::Icon(popup.content, "piggy", {.at = {0, 230}, .size = 280, .sprite = "classic/piggy"});
  Label& saved =
      skin::Title(popup.content, "txtCurrBankCoin", {.at = {0, 40}, .size = {600, 110}, .tone = Tone::Orange});
  Node& bar = skin::Group(popup.content, "bar", {.at = {0, -50}, .size = {700, 60}});
  skin::Strip(bar, "track", {.size = {700, 60}, .sprite = "ui/pill", .tint = skin::ShadesOf(Tone::Purple).dark});
  // The fill is 10 smaller than the track both ways, so a rim of 5 shows around it when it is
  // full.
  Image& fill = skin::Strip(bar, "imgBankCoinProgress", {.size = {690, 50}, .sprite = "ui/pill", .tint = skin::kGold});
  fill.SetFillMode(FillMode::LeftToRight);
  // The lower figure stands under the middle of the bar and the upper one near its right end, 320
  // out of 350. The labels mark these points of the bar, so they must move with it.
  Label& low = skin::Body(popup.content, "txtMinBankCoin", {.at = {0, -115}, .size = {200, 60}});
  Label& high = skin::Body(popup.content, "txtMaxBankCoin", {.at = {320, -115}, .size = {200, 60}});
  skin::Body(popup.content, "hint", {.at = {0, -215}, .size = {760, 110}, .text = Localize("s_front_piggy_hint")});
  KQUIButton& buy = KitButton(popup.content, "btnBuy",
                              {.at = {0, 110}, .size = {460, 150}, .anchor = anchor::kBottom, .tone = Tone::Orange});
  // The links are filled by position, and low, high and saved are all labels: swapping two of them
  // would compile and show the wrong figures.
  return popup.root.Add<PiggyBankPopup>(PiggyBankPopup::Links{*popup.closeBtn, buy, popup.panel, popup.lockGroup, low,
                                                              high, saved, skin::LabelOf(buy.Button()), fill});
}

void BuildSpinItem(Node& root) {
  // The same 120 by 140 as the position nodes that MakeSpinPopup sets on the wheel.
  root.SetPlace({.size = {120, 140}});
  Image& icon = skin::Icon(root, "icon", {.at = {0, 20}, .size = 90});
  Label& count = skin::Number(root, "txtCountItem", {.at = {0, -42}, .size = {140, 56}, .tone = Tone::Purple});
  root.Add<SpinItem>(count, icon);
}

const RegisteredTemplate kSpinItem("classic/SpinItem", BuildSpinItem);

SpinPopup& MakeSpinPopup(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "SpinPopup", {.size = {960, 1400}, .title = Localize("s_front_lucky_wheel")});
  Node& wheel = skin::Group(popup.content, "spinObj", {.at = {0, 120}, .size = {720, 720}});
  skin::Picture(wheel, "face", {.sprite = "classic/wheel"});
  // Gets one node for each of the catalogue's prizes, in the same order, so an index into the
  // prizes is also an index into the positions.
  std::vector<Ref<Node>> positions;
  const Catalogue& catalogue = TheCatalogue();
  // The step is fixed at 45 degrees, so eight prizes fill the circle; a ninth would land on the
  // first.
  for (int i = 0; i < std::ssize(catalogue.wheelPrizes); ++i) {
    // Position i stands at the pointer when the wheel has turned by 45·i degrees.
    const float angle = static_cast<float>(i) * -45.0f;
    // Adding 90 puts prize 0 at the top, as an angle of zero points to the right. Prize 0 gives 90
    // degrees and lies at (0, 220); prize 2 gives -90 + 90 = 0 and lies at (220, 0), a quarter
    // turn clockwise.
    const float radians = (angle + 90) * 3.14159265f / 180;
    Node& position =
        AnimatedGroup(wheel, fmt::format("pos{}", i),
                      {.at = Vec2(std::cos(radians), std::sin(radians)) * 220.0f, .size = {120, 140}}, "ButtonIn")
            .GetNode();
    // Turned by the same angle, so that the prize's upper side faces the rim. Prize 2 is turned by
    // -90 and stands upright once the wheel has turned by 90 and brought it to the top.
    position.SetRotation(angle);
    positions.emplace_back(position);
  }
  // Belongs to the content, not to the wheel, so it keeps still while the wheel turns. The wheel's
  // top is at 120 + 360 = 480 and the pointer reaches from 445 to 555, across the rim.
  skin::Icon(popup.content, "pointer", {.at = {0, 500}, .size = 110, .sprite = "classic/pointer"});
  KQUIButton& video = AsKitButton(skin::VideoButton(
      popup.content, "btnWatchAds",
      {.at = {-200, 120}, .size = {360, 140}, .anchor = anchor::kBottom, .text = Localize("s_front_free_spin")}));
  // The price is turned into text once, while the menu is being built, so a later change of
  // SPIN_PRICE does not reach this label by itself.
  KQUIButton& coins = AsKitButton(skin::PriceButton(popup.content, "btnCoin",
                                                    {.at = {200, 120},
                                                     .size = {360, 140},
                                                     .anchor = anchor::kBottom,
                                                     .tone = Tone::Blue,
                                                     .text = std::to_string(FrontEndConfigs::ThisRun().SPIN_PRICE)}));
  return popup.root.Add<SpinPopup>(catalogue.wheelPrizes, catalogue.wheelWeights,
                                   SpinPopup::Links{*popup.closeBtn, video, coins, popup.panel, popup.lockGroup, wheel,
                                                    std::move(positions), Template::At("classic/SpinItem")});
}

ChestPopup& MakeChestPopup(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "ChestPopup", {.size = {920, 1000}, .title = Localize("s_front_star_chest")});
  Image& light = skin::Sunburst(popup.content, "objLight", {.at = {0, 220}, .size = 700});
  Node& opened =
      skin::Icon(popup.content, "objChest", {.at = {0, 220}, .size = 260, .sprite = "icon/chest_open_purple"})
          .GetNode();
  // Hangs from the popup's root, not from its content like the opened chest, so the popup can show
  // it while the content is hidden.
  Node& closed = skin::Icon(popup.root, "objChest2", {.size = 300, .sprite = "icon/chest_purple"}).GetNode();
  closed.SetActive(false);
  Node& rows = skin::Group(popup.content, "contentReward", {.at = {0, -20}, .size = {800, 260}});
  rows.Add<RowLayout>(LayoutOptions{.spacing = 12});
  // The chest is open by now: the video collects what it holds.
  KQUIButton& watch = AsKitButton(skin::VideoButton(
      popup.content, "btnWatchAds",
      {.at = {0, 100}, .size = {420, 140}, .anchor = anchor::kBottom, .text = Localize("s_front_collect")}));
  // The button below reaches from 30 to 170 above the bottom edge and this line from 177 to 233,
  // so it fits just above without covering it. It starts hidden and is linked for ChestPopup to
  // show.
  Node& noVideo =
      skin::Caption(popup.content, "txtNoVideo",
                    {.at = {0, 205}, .size = {720, 56}, .anchor = anchor::kBottom, .text = Localize("s_no_video")})
          .GetNode();
  noVideo.SetActive(false);
  // The stated return type is needed: without it the lambda would return a Node by value instead
  // of the one in the scene. The effects are built hidden, so they do not play before the popup
  // switches them on.
  const auto effect = [&](std::string name, skin::Effect kind) -> Node& {
    Node& node = skin::Emitter(popup.content, std::move(name), {.at = {0, 150}, .size = 700, .effect = kind}).GetNode();
    node.SetActive(false);
    return node;
  };
  Node& fx1 = effect("fx1", skin::Effect::Confetti);
  Node& fx2 = effect("fx2", skin::Effect::Burst);
  Node& fx3 = effect("fx3", skin::Effect::Sparkle);
  // The closed chest joined the root after the frame had made the lock, so the lock is raised
  // again to cover it.
  popup.lockGroup.BringToFront();
  return popup.root.Add<ChestPopup>(ChestPopup::Links{popup.panel, *popup.closeBtn, watch, noVideo, popup.lockGroup,
                                                      light.GetNode(), opened, closed, rows,
                                                      Template::At("classic/RewardItem"), fx1, fx2, fx3});
}

SettingPopup& MakeSettingPopup(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "SettingPopup", {.size = {860, 900}, .title = Localize("s_front_settings")});
  KQUIButton& sound = KitRoundButton(popup.content, "btnSound",
                                     {.at = {-150, 130}, .size = 190, .tone = Tone::Teal, .icon = "icon/sound"});
  KQUIButton& music = KitRoundButton(popup.content, "btnMusic",
                                     {.at = {150, 130}, .size = 190, .tone = Tone::Teal, .icon = "icon/music"});
  KQUIButton& rate = KitButton(popup.content, "btnRate",
                               {.at = {0, -150},
                                .size = {420, 140},
                                .tone = Tone::Orange,
                                .icon = "icon/star",
                                .text = Localize("s_front_rate_us")});
  // The icons are linked beside their buttons, which lets the popup change the picture for on and
  // off without looking inside the button.
  return popup.root.Add<SettingPopup>(SettingPopup::Links{popup.panel, *popup.closeBtn, rate, sound, music,
                                                          skin::IconOf(sound.Button()), skin::IconOf(music.Button()),
                                                          popup.lockGroup});
}

RatePopup& MakeRatePopup(Node& parent) {
  const FrontPopup popup =
      MakeFrontPopup(parent, "RatePopup", {.size = {860, 820}, .title = Localize("s_front_enjoying")});
  for (int i = 0; i < 5; ++i) {
    // The stars stand 130 apart, from -260 to 260. They are plain pictures and are not in the
    // links, so the popup cannot tell which one was touched.
    skin::Icon(popup.content, fmt::format("star{}", i + 1),
               {.at = {static_cast<float>(i - 2) * 130, 110}, .size = 120, .sprite = "classic/star_on"});
  }
  skin::Body(popup.content, "text", {.at = {0, -40}, .text = Localize("s_front_rate_hint")});
  KQUIButton& like = KitButton(popup.content, "btnLike",
                               {.at = {0, 110},
                                .size = {420, 140},
                                .anchor = anchor::kBottom,
                                .tone = Tone::Green,
                                .text = Localize("s_front_rate")});
  // The pattern comes from the settings at run time, so fmt::runtime is needed to pass it by the
  // compile-time check. It may use one placeholder, which receives the application id; a second
  // one, or a stray brace, throws while the menu is being built.
  const std::string link =
      fmt::format(fmt::runtime(Settings::Get("links")["store"].AsString()), Settings::Get("applicationId").AsString());
  return popup.root.Add<RatePopup>(link, RatePopup::Links{popup.panel, *popup.closeBtn, like, popup.lockGroup});
}

// Gives the round buttons at the screen's edges one size, 150; spacing and captions in BuildMenu
// are worked out for it.
KQUIButton& SideButton(Node& parent, std::string name, Vec2 at, Vec2 anchor, const std::string& icon, Tone tone) {
  return KitRoundButton(parent, std::move(name), {.at = at, .size = 150, .anchor = anchor, .tone = tone, .icon = icon});
}

void BuildMenu() {
  Node& root = Node::MakeRoot("MenuManager");
  Canvas::AddTo(root, {Layer::UI});
  FrontScene(root);
  // The title screen and the popups have a group each, so a popup made later still joins its own
  // group and the order of the two does not change.
  Node& screen = skin::Group(root, "screen");
  Node& popups = skin::Group(root, "popups");

  KQUIView& logo = AnimatedGroup(screen, "logo", {.at = {0, 480}, .size = kLogoSize}, "RiseIn");
  skin::Picture(logo.GetNode(), "picture", {.sprite = "classic/logo"});
  skin::Strip(screen, "levelPlate",
              {.at = {0, 200}, .size = {460, 120}, .sprite = "ui/pill", .tint = skin::ShadesOf(Tone::Purple).dark});
  // The text stands in until MenuManager::OnFirstFrame writes the current level.
  Label& level =
      skin::Title(screen, "txtLevel", {.at = {0, 200}, .size = {420, 110}, .tone = Tone::Purple, .text = "Level:1"});

  // The coins, top left.
  KQUIView& coins = AnimatedGroup(screen, "coinGroup",
                                  {.at = {200, kTopY}, .size = {330, 100}, .anchor = anchor::kTopLeft}, "RiseIn");
  skin::Strip(coins.GetNode(), "plate",
              {.size = {330, 90}, .sprite = "ui/pill", .tint = skin::ShadesOf(Tone::Purple).dark});
  skin::Icon(coins.GetNode(), "coin", {.at = {-140, 0}, .size = 96, .sprite = "icon/coin"});
  Label& coinText = skin::Number(coins.GetNode(), "txtCoin", {.at = {0, 0}, .size = {180, 80}});
  KQUIButton& addCoin = KitRoundButton(coins.GetNode(), "btnAddCoin",
                                       {.at = {150, 0}, .size = 80, .tone = Tone::Green, .icon = "icon/plus"});
  // The group's component goes on the animated node itself, so it comes in and is hidden together
  // with the coins it shows.
  coins.GetNode().Add<Menu_CoinGroup>(coinText, addCoin);

  KQUIButton& setting = SideButton(screen, "btnSetting", {-100, kTopY}, anchor::kTopRight, "icon/gear", Tone::Purple);
  KQUIButton& play = KitButton(screen, "btnPlay",
                               {.at = {0, -180},
                                .size = {560, 200},
                                .tone = Tone::Green,
                                .icon = "icon/play",
                                .text = Localize("s_front_play")});
  KQUIButton& levels =
      KitButton(screen, "btnLevel",
                {.at = {0, -420}, .size = {440, 150}, .tone = Tone::Teal, .text = Localize("s_front_levels")});
  KQUIButton& party = KitButton(
      screen, "btnParty", {.at = {0, -620}, .size = {300, 120}, .tone = Tone::Pink, .text = Localize("s_front_party")});

  // The columns stand this far in from both edges: positive from the left anchor, negative from
  // the right. Their rows are 200 apart, at 220, 20 and -180, which leaves 50 between circles of
  // 150.
  constexpr float kColumnX = 120;
  KQUIButton& gift = SideButton(screen, "btnGift", {kColumnX, 220}, anchor::kLeft, "icon/gift", Tone::Pink);
  skin::Badge(skin::FaceOf(gift.Button()), "iconNotify", {.at = {52, 52}, .text = "!"}).node.Add<IconNotification>();
  KQUIButton& removeAd = SideButton(screen, "btnRemoveAd", {kColumnX, 20}, anchor::kLeft, "icon/no_ads", Tone::Red);
  KQUIButton& piggy = SideButton(screen, "btnPiggyBank", {kColumnX, -180}, anchor::kLeft, "classic/piggy", Tone::Pink);
  // The caption covers 70 to 114 below the button's centre, while a circle in the next row would
  // begin at 125, so figures under a side button fit into the gap between rows. A taller caption
  // or a larger button would close it.
  Label& saved = skin::Caption(piggy.GetNode(), "txtCoin", {.at = {0, -92}, .size = {170, 44}, .on = skin::On::Dark});
  piggy.GetNode().Add<PiggyBank_CoinGroup>(saved);
  KQUIButton& shop = SideButton(screen, "btnShop", {-kColumnX, 220}, anchor::kRight, "icon/shop", Tone::Orange);
  KQUIButton& chest =
      SideButton(screen, "btnChest", {-kColumnX, 20}, anchor::kRight, "icon/chest_purple", Tone::Purple);
  // Beneath the circle, where the other side buttons show their figures, with the count of stars on the bar itself.
  Node& chestBar = skin::Group(chest.GetNode(), "bar", {.at = {0, -88}, .size = {170, 40}});
  skin::Strip(chestBar, "track", {.size = {170, 40}, .sprite = "ui/pill", .tint = skin::ShadesOf(Tone::Purple).dark});
  Image& chestFill = skin::Strip(chestBar, "imgChest", {.size = {162, 32}, .sprite = "ui/pill", .tint = skin::kGold});
  Label& chestText = skin::Caption(chestBar, "txtChest", {.size = {160, 40}, .text = "0/15", .on = skin::On::Dark});
  // Keeps the count and the bar up to date on the button, and is also linked to MenuManager, which
  // calls SetAnimation on it at the last step of the entrance.
  StarChestButton& starChest =
      chest.GetNode().Add<StarChestButton>(StarChestButton::Links{chest, chestText, chestFill});
  KQUIButton& spin = SideButton(screen, "btnSpin", {-kColumnX, -180}, anchor::kRight, "classic/wheel", Tone::Teal);
  Label& spinTime = skin::Caption(spin.GetNode(), "txtTime", {.at = {0, -92}, .size = {200, 44}, .on = skin::On::Dark});
  // This countdown has a label but no picture to go with it, so an empty Ref takes the picture's
  // place.
  CountDownTimeGroup& countDown = spinTime.GetNode().Add<CountDownTimeGroup>(spinTime, Ref<Image>());
  // Needs the countdown, which is why the time label is built before the manager is added to the
  // button.
  spin.GetNode().Add<SpinButtonManager>(SpinButtonManager::Links{spin, skin::IconOf(spin.Button()), countDown});

  // Joins the root after the screen and the popups' group. The popups made below go into their own
  // group, so the lock still follows all of them among the root's children.
  Node& lock = LockGroup(root);
  LevelPopup& levelPopup = MakeLevelPopup(popups);
  ShopPopup2& shopPopup = MakeShopPopup(popups);
  StartPackPopup& startPack = MakeStartPackPopup(popups);
  PiggyBankPopup& piggyPopup = MakePiggyBankPopup(popups);
  SpinPopup& spinPopup = MakeSpinPopup(popups);
  ChestPopup& chestPopup = MakeChestPopup(popups);
  SettingPopup& settings = MakeSettingPopup(popups);
  RatePopup& rate = MakeRatePopup(popups);
  // MenuManager::Links has no field for this shop, so the reference is used once, to have the
  // popup created, and then let go.
  MakeTabbedShop(popups).EnsureCreated();
  RewardPopup& reward = MakeRewardPopup(popups);
  // Added here and not beside the button above, because it needs the lock, which did not exist
  // yet.
  removeAd.GetNode().Add<RemoveAdButton>(removeAd, lock);

  // The fields must be named in the order in which Links declares them, so btnRemoveAd stands
  // before btnChest. A popup left out would be an empty Ref, which MenuManager tests for; the
  // buttons, label and groups are used without a test and must be given.
  root.Add<MenuManager>(MenuManager::Links{.btnSetting = setting,
                                           .btnGift = gift,
                                           .btnShop = shop,
                                           .btnPlay = play,
                                           .btnParty = party,
                                           .btnLevel = levels,
                                           .btnRemoveAd = removeAd,
                                           .btnChest = chest,
                                           .btnSpin = spin,
                                           .btnPiggyBank = piggy,
                                           .txtLevel = level,
                                           .coinGroup = coins,
                                           .logo = logo,
                                           .lockGroup = lock,
                                           .starChest = starChest,
                                           .shopPopup = shopPopup,
                                           .startPackPopup = startPack,
                                           .settingPopup = settings,
                                           .ratePopup = rate,
                                           .levelPopup = levelPopup,
                                           .rewardPopup = reward,
                                           .chestPopup = chestPopup,
                                           .spinPopup = spinPopup,
                                           .piggyBankPopup = piggyPopup});
}

// LoadSceneManager::LoadMenuScene loads the menu by this name, which leads to BuildMenu.
const RegisteredScene kMenu(FrontScenes::kMenu, BuildMenu);

}  // namespace
}  // namespace pelmora::classic
