/*
 * Builds the shop popup's nodes and registers the builder under the path that `InappBox::Setup`
 * opens. The `coinPacks` list in data/shop.json decides which items appear and in what order.
 */
#include "engine/core/text.h"
#include "engine/storage/assets.h"
#include "engine/ui/layout.h"
#include "foundation/localisation/localize.h"
#include "shell/popups/box_view.h"
#include "store/iap/iap_pack.h"
#include "store/iap/inapp_box.h"
#include "store/read_name.h"
#include "store/shop/shop_rows_view.h"

namespace pelmora {
namespace {

IAPItem& MakeItem(Node& grid, TypePackIAP kind) {
  // The icon and the amount come from the catalogue here, at building time; the price is filled in
  // later by `IAPItem::UpdateUI`. A pack without coins shows 0.
  const IAPPack& pack = PackOrBlank(kind);
  Node& item = grid.AddChild(EnumName(kind), {.size = {250, 370}});
  skin::Reward(
      item, "reward",
      {.at = {0, 60}, .size = 240, .icon = pack.icon, .text = LocalizedNumber(pack.GetAmount(GiftType::Coin))});
  Button& buy = skin::Button(item, "btBuy", {.at = {0, -125}, .size = {240, 106}});
  return item.Add<IAPItem>(kind, buy, skin::LabelOf(buy));
}

void Build(Node& root) {
  const skin::PopupParts popup =
      skin::Popup(AsPopupRoot(root.SetName("InappBox")), {.size = {960, 1020}, .key = "s_shop_title"});
  // Three items of 250 and two gaps of 24 take 798 of the popup's width of 960.
  popup.content.Add<GridLayout>(3, LayoutOptions{.spacing = 24});
  const Json shelves = Assets::ReadJson("data/shop.json");
  std::vector<Ref<IAPItem>> items;
  for (const Json& kind : shelves["coinPacks"].Items()) {
    // A misspelt pack name in the file throws here, so the popup is not built.
    items.emplace_back(MakeItem(popup.content, ValueNamed<TypePackIAP>(kind.AsString())));
  }
  root.Add<InappBox>(FrameOf(popup), std::move(items), *popup.closeBtn);
}

// Constructing this object is what registers the template, so nothing needs to call `Build` by
// name.
const RegisteredTemplate kTemplate(PathPopups::SHOP_BOX, Build);

}  // namespace
}  // namespace pelmora
