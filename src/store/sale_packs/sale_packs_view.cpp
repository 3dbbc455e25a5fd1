/*
 * Builds two pieces of interface in code, the popup of the big pack that removes adverts and the
 * sale button of the home screen, and registers each builder under a template path. The popup's
 * parts are made first and its `BigRemoveAdsBox` component is added last, because that component
 * is given links to the finished parts.
 */
#include "engine/ui/layout.h"
#include "shell/popups/box_view.h"
#include "shell/widgets/base_button_event.h"
#include "store/iap/iap_pack.h"
#include "store/sale_packs/big_remove_ads_box.h"
#include "store/shop/shop_rows_view.h"

namespace pelmora {
namespace {

using skin::Tone;

void BuildBigRemoveAdsBox(Node& root) {
  const IAPPack& pack = PackOrBlank(TypePackIAP::BigRemoveAdsPack);
  const skin::PopupParts popup =
      skin::Popup(AsPopupRoot(root), {.at = {0, 30}, .size = {940, 1460}, .tone = Tone::Purple, .key = pack.namePack});
  Node& content = popup.content;

  // Taking each position as a centre, the stage ends at 395 - 215 = 180, the items run from 150
  // down to -310 and the small print starts at -328. The gaps are narrow, so a part that grows
  // must push those below it down.
  Node& stage = skin::Card(content, "stage", {.at = {0, 395}, .size = {790, 430}, .tone = Tone::Blue}).GetNode();
  skin::Sunburst(stage, "rays", {.at = {0, 50}, .size = 420, .tint = skin::kSunlight.WithAlpha(0.8f)});
  skin::Icon(stage, "coins", {.at = {-250, 20}, .size = 190, .sprite = "icon/coins_3"});
  skin::Icon(stage, "gift", {.at = {250, 20}, .size = 170, .sprite = "icon/gift"}).GetNode().Add<skin::Wiggle>();
  skin::Icon(stage, "icon", {.at = {0, 55}, .size = 270, .sprite = pack.icon}).GetNode().Add<skin::Pulse>();
  skin::Emitter(stage, "sparkles", {.at = {0, 50}, .size = 380});
  skin::Body(stage, "detail",
             {.at = {0, -138}, .size = {560, 110}, .tone = Tone::Blue, .key = pack.tittle, .fontSize = 42});

  Node& items = content.AddChild("items", {.at = {0, -80}, .size = {790, 460}});
  // Three tiles of 220 with two gaps of 22 take 704 of the 790 across; a fourth would need 946.
  items.Add<GridLayout>(3, LayoutOptions{.spacing = 22});
  for (const auto& [type, item] : pack.itemsResult) {
    // The removal of adverts gets no tile of its own; the grid holds only what comes with it.
    if (type != GiftType::RemoveAds) MakePackItem(items, pack, type, 220, true);
  }

  skin::Caption(content, "smallPrint", {.at = {0, -368}, .size = {780, 80}, .key = "s_no_ads_videos_stay"});
  Button& buy = skin::Button(content, "buyBtn", {.at = {0, -510}, .size = {520, 160}});
  skin::FaceOf(buy).Add<skin::Shine>();
  // The buy button's own label is handed over as the price text, so the button needs no separate
  // label for it.
  root.Add<BigRemoveAdsBox>(FrameOf(popup), BasePackBox::Links{.buyBtn = buy, .priceTxt = skin::LabelOf(buy)},
                            *popup.closeBtn);
}

void BuildSaleButton(Node& root) {
  Button& medal = skin::SideIcon(root, "showBtn", {.tone = Tone::Pink, .icon = "icon/gift"});
  skin::IconOf(medal).GetNode().Add<skin::Wiggle>();
  // The root takes on the medal's size, so that whatever measures the root finds room for the
  // whole button.
  root.SetSize(medal.GetNode().Size()).Add<BaseButtonEvent>(BaseButtonEvent::LinksOf(medal));
}

// These constants are constructed during static initialisation, which is what registers the
// builders. A path here must match, letter for letter, the one by which the template is requested.
const RegisteredTemplate kBox(PathPopups::BIG_REMOVE_ADS_BOX, BuildBigRemoveAdsBox);
const RegisteredTemplate kButton("UI/Home/SaleButton", BuildSaleButton);

}  // namespace
}  // namespace pelmora
