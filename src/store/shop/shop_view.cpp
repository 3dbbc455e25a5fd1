/*
 * Lays out the shop in two forms around one list: a popup registered as a template, and a page of
 * the home screen. `BuildList` reads the shelves from JSON, creates the rows and returns links to
 * them, which the panel then takes over. Children stand in the column, or lie over one another, in
 * the order they are added, so the order of the calls is part of the layout. Nothing here calls
 * the panel's `Init`, which must run before the list shows what is on sale.
 */
#include "store/shop/shop_view.h"

#include <array>

#include "engine/graphics/canvas_group.h"
#include "engine/storage/assets.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "shell/popups/box_view.h"
#include "shell/widgets/top_bar_view.h"
#include "store/read_name.h"
#include "store/shop/shop_box.h"
#include "store/shop/shop_item_base.h"
#include "store/shop/shop_item_video_coin.h"
#include "store/shop/shop_rows_view.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr float kGap = 26;
constexpr float kBannerStrip = 150;
constexpr float kAwningHeight = 250;
// The scalloped fringe at the foot of the awning, which the list stops short of.
constexpr float kFringe = 60;
// Bundles take these in turn, so a sixth would be orange again.
constexpr std::array kBundleTones{Tone::Orange, Tone::Teal, Tone::Blue, Tone::Pink, Tone::Red};

// Made with no height, since the column grows to fit what is put in it. The sale areas start empty
// and get their widgets from the panel.
Node& MakeArea(Node& content, std::string name) {
  Node& area = content.AddChild(std::move(name), {.size = {kShopWidth, 0}});
  area.Add<ColumnLayout>(LayoutOptions{.spacing = kGap, .align = anchor::kTop, .fitsContent = true});
  return area;
}

// Two lengths of cloth, which stretch with the screen.
void MakeAwning(Node& parent, float height) {
  // Each length is anchored to half of the parent's width and adds 0 to it, so the two meet in the
  // middle on a screen of any width.
  for (const float left : {0.0f, 0.5f}) {
    skin::Picture(parent, "awning", {.sprite = "store/awning"})
        .GetNode()
        .SetPlace({.size = {0, height}, .pivot = anchor::kTop})
        .SetAnchors({left, 1}, {left + 0.5f, 1});
  }
}

// The list slides behind it, and the banner lies on it.
void MakeCounterTop(Node& parent) {
  // At 170 high it reaches 20 above the 150 strip where the list ends, which covers the list's
  // lower edge.
  skin::Picture(parent, "counterTop", {.sprite = "store/counter"})
      .GetNode()
      .SetPlace({.size = {0, kBannerStrip + 20}, .anchor = anchor::kBottom, .pivot = anchor::kBottom})
      .StretchX();
}

ShopPanel::Links BuildList(Node& viewport) {
  ScrollView& scroll = ScrollView::AddTo(viewport);
  Node& content = scroll.Content();
  content.Add<ColumnLayout>(LayoutOptions{.spacing = kGap,
                                          .padding = {.top = kFringe + kGap, .bottom = 2 * kGap},
                                          .align = anchor::kTop,
                                          .fitsContent = true});
  const Json shelves = Assets::ReadJson("data/shop.json");

  Node& sales = MakeArea(content, "parentSale");
  std::vector<Ref<ShopItemBase>> bundles;
  // The order in the file is the order on the screen. Each name serves both as the node's name and
  // as the `TypePackIAP` to look up.
  for (const Json& kind : shelves["bundlePacks"].Items()) {
    // `bundles.size()` is the number of rows built so far, so the tone is picked before this row
    // is added.
    const Tone tone = kBundleTones[bundles.size() % kBundleTones.size()];
    bundles.emplace_back(
        BuildBundleRow(content.AddChild(kind.AsString()), ValueNamed<TypePackIAP>(kind.AsString()), tone));
  }
  ShopItemVideoCoin& videoCoins = BuildVideoCoinRow(content.AddChild("coinVideoPack"));

  Node& grid = content.AddChild("coinPacks", {.size = {kShopWidth, 0}});
  grid.Add<GridLayout>(3, LayoutOptions{.spacing = 24, .align = anchor::kTop, .fitsContent = true});
  std::vector<Ref<ShopItemBase>> coins;
  for (const Json& kind : shelves["coinPacks"].Items()) {
    coins.emplace_back(BuildCoinCard(grid.AddChild(kind.AsString()), ValueNamed<TypePackIAP>(kind.AsString())));
  }

  // Braced initialisers run in order, and the low-priority area is created among them, after the
  // coin grid. That is what puts those sales below the coins.
  return {.parentSale = sales,
          .parentSalePriorityLow = MakeArea(content, "parentSalePriorityLow"),
          .bundlePacks = std::move(bundles),
          .coinVideoPack = videoCoins,
          .coinPacks = std::move(coins),
          .scroll = scroll,
          .contentCanvasGruop = content.Add<CanvasGroup>()};
}

void BuildShopBox(Node& root) {
  const skin::PopupParts popup = skin::OpenPopup(AsPopupRoot(root));
  Node& page = popup.content;
  skin::Backdrop(page, "backdrop", Tone::Purple);
  // The list ends where the awning's fringe does, so that no row shows between its scallops.
  Node& viewport = page.AddChild("shopPanel").Stretch({.top = kAwningHeight, .bottom = kBannerStrip});
  ShopPanel::Links list = BuildList(viewport);
  // Added after `BuildList` returns, which makes it the last thing in the column. It must come
  // before `list` is moved into the panel below.
  Button& moreOffer =
      skin::Button(list.scroll->Content(), "moreOffer",
                   {.size = {600, 140}, .tone = Tone::Blue, .icon = "icon/plus", .key = "s_shop_more_offers"});

  // Added after the viewport so that they cover rows sliding past its ends. The title, the coins
  // and the close button follow, to lie on top of the cloth.
  MakeAwning(page, kAwningHeight);
  MakeCounterTop(page);
  skin::Ribbon(
      page, "title",
      {.at = {0, -105}, .size = {460, 140}, .anchor = anchor::kTop, .tone = Tone::Blue, .key = "s_shop_title"});
  MakeCoinTopUI(page, {.at = {170, -100}, .size = {250, 76}, .anchor = anchor::kTopLeft}, false).Init();
  root.Add<ShopBox>(FrameOf(popup), ShopBox::Links{
                                        .shopPanel = viewport.Add<ShopSuggetPanel>(std::move(list), moreOffer),
                                        .closeBtn = skin::CloseButton(page, "closeBtn", {-95, -100}, anchor::kTopRight),
                                    });
}

const RegisteredTemplate kTemplate(PathPopups::SHOP_GAME_BOX, BuildShopBox);

}  // namespace

ShopPanel& MakeShopPanel(Node& page, const Insets& margins) {
  skin::Backdrop(page, "backdrop", Tone::Purple);
  Insets clear = margins;
  // The list starts at the foot of the fringe, where the awning ends too: with the default margin,
  // 190 + 60 = 250 for both.
  clear.top += kFringe;
  Node& viewport = page.AddChild("shopPanel").Stretch(clear);
  ShopPanel::Links list = BuildList(viewport);
  MakeAwning(page, margins.top + kFringe);
  return viewport.Add<ShopPanel>(std::move(list));
}

}  // namespace pelmora
