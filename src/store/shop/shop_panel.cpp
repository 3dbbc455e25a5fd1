/*
 * Shows the packs on offer in a scrolling list and keeps the list transparent while its layout
 * settles. `Init` must come first: it calls the virtual `InitState`, which shows the widgets, adds
 * those of the active sales and lays the list out. A purchase heard on the event bus runs that
 * refresh again. `Reload` holds one routine at a time, so a new refresh cuts off the old one. The
 * suggestion panel overrides these steps to filter the list and fade it in.
 */
#include "store/shop/shop_panel.h"

#include "engine/graphics/canvas_group.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "foundation/util/event_id.h"
#include "store/iap/iap_pack.h"
#include "store/sale_packs/pack_controller.h"
#include "store/shop/shop_item_base.h"
#include "store/shop/shop_item_video_coin.h"

namespace pelmora {
namespace {

// The page is set up at the first tap on its tab, so the player is looking at it while it settles.
constexpr float kFirstSettleTime = 0.05f;
constexpr float kSettleTime = 0.1f;
constexpr float kLayoutTime = 0.05f;
constexpr float kFadeTime = 0.15f;
// A list that is scrolled to within this of its foot stays where it is.
constexpr float kNearFoot = 1500;

}  // namespace

// `isInited` is still false during `InitState`, which makes the first pass start the settling
// itself. No sale widget exists yet at the loop; `ShowSale` initialises each one as it makes it.
void ShopPanel::Init() {
  for (const auto& widget : PackWidgets()) widget->Init();
  ui.coinVideoPack->Init();
  InitState();
  isInited = true;
  ListenForPurchases();
}

// What was bought while the shop was hidden shows at the next `InitState`.
void ShopPanel::OnEnable() {
  if (isInited) ListenForPurchases();
}

void ShopPanel::OnDisable() {
  EventBus::Forget(EventID::BUY_PRODUCT_SUCCESS, this);
  // Switching off may cut a settle or a fade short, and the list could then come back invisible.
  ui.contentCanvasGruop->SetAlpha(1);
}

void ShopPanel::ListenForPurchases() {
  // `Init` and `OnEnable` both come here, so the old listener goes first, or one purchase could
  // refresh the list twice.
  EventBus::Forget(EventID::BUY_PRODUCT_SUCCESS, this);
  EventBus::Listen(EventID::BUY_PRODUCT_SUCCESS, {this, [this] {
                                                    InitState();
                                                    Reload(ReloadScroll2());
                                                  }});
}

void ShopPanel::InitState() {
  ui.coinVideoPack->InitState();
  for (const auto& widget : PackWidgets()) widget->Show();
  // Sale widgets outlive their sale, so they are all hidden before the active packs show theirs
  // again.
  for (const auto& [kind, widget] : saleItems) widget->SetActive(false);
  for (const auto& pack : PackController::Get().ActiveSalePacks()) ShowSale(*pack->Model());
  if (!isInited) Reload(ReloadScroll());
  ArrangeContent();
}

void ShopPanel::ShowSale(const SalePackDataModel& model) {
  if (!model.isShowShop) return;
  if (!saleItems.contains(model.typePackIAP)) {
    const bool isLow = model.typeSale == TypeSale::PriorityLow;
    Node& area = isLow ? *ui.parentSalePriorityLow : *ui.parentSale;
    ShopItemBase& widget = Template::At(model.shopBanner).Make<ShopItemBase>(&area);
    widget.Init();
    if (isLow) widget.GetNode().SetSiblingIndex(0);
    saleItems[model.typePackIAP] = widget;
  }
  saleItems[model.typePackIAP]->Show();
}

std::vector<Ref<ShopItemBase>> ShopPanel::PackWidgets() const {
  std::vector<Ref<ShopItemBase>> widgets = ui.bundlePacks;
  widgets.insert(widgets.end(), ui.coinPacks.begin(), ui.coinPacks.end());
  for (const auto& [kind, widget] : saleItems) widgets.push_back(widget);
  return widgets;
}

// An area with nothing in it must leave no gap.
void ShopPanel::ArrangeContent() const {
  for (Node* area : {&*ui.parentSale, &*ui.parentSalePriorityLow}) {
    area->SetActive(std::ranges::any_of(area->Children(), &Node::IsActive));
  }
  ui.scroll->Content().Get<LayoutGroup>()->Apply();
}

void ShopPanel::Reload(Routine routine) {
  actionReloadScroll.Stop();
  ui.contentCanvasGruop->KillTweens();
  actionReloadScroll = StartRoutine(std::move(routine));
}

Routine ShopPanel::ReloadScroll() { return Settle(kFirstSettleTime); }

Routine ShopPanel::ReloadScroll2() { return Settle(kSettleTime); }

// Sends the list to its top when height and offset differ by more than 1500. At height 4000,
// offset 2000 goes to 0, while offset 2800 leaves 1200 and stays.
Routine ShopPanel::Settle(float seconds) {
  ui.contentCanvasGruop->SetAlpha(0);
  co_await Seconds(seconds);
  ArrangeContent();
  co_await Seconds(kLayoutTime);
  if (std::abs(ui.scroll->Content().Size().y - ui.scroll->Offset()) > kNearFoot) ui.scroll->SetOffset(0);
  ui.contentCanvasGruop->SetAlpha(1);
}

ShopSuggetPanel::ShopSuggetPanel(Links ui, Button& moreOffer) : ShopPanel(std::move(ui)), moreOffer(moreOffer) {}

void ShopSuggetPanel::Init() {
  ShopPanel::Init();
  moreOffer->clicked.Listen({this, &ShopSuggetPanel::OnClickMoreOffer});
}

void ShopSuggetPanel::InitState() {
  ShopPanel::InitState();
  moreOffer->SetActive(true);
  // The base has shown the list in full, so this only takes away, and a sale that is off stays
  // off.
  for (const auto& widget : PackWidgets()) {
    if (!widget->Pack() || !widget->Pack()->isHasInShopSugget) widget->SetActive(false);
  }
  ArrangeContent();
  Reload(ReloadScroll());
}

void ShopSuggetPanel::OnClickMoreOffer() {
  // Names the base version, since the virtual one would filter the list again. `isInited` is set
  // by now, so the base starts no reload of its own.
  ShopPanel::InitState();
  moreOffer->SetActive(false);
  Reload(ReloadScroll());
}

Routine ShopSuggetPanel::ReloadScroll() {
  ui.contentCanvasGruop->SetAlpha(0);
  co_await Seconds(kLayoutTime);
  ArrangeContent();
  co_await Seconds(kFadeTime);
  ui.scroll->SetOffset(0);
  ui.contentCanvasGruop->Tween().Fade(1, kFadeTime);
}

}  // namespace pelmora
