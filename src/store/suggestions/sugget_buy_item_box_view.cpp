/*
 * Builds the booster offer's popup and registers it under the path that `SuggetBuyItemBox::Setup`
 * asks for. It draws the item on a lit stage, puts the two ways to pay below it, and hands the
 * parts to the box as links. Texts, prices and the choice of visible buttons are left to the box's
 * `Show`.
 */
#include "engine/graphics/canvas_group.h"
#include "engine/ui/layout.h"
#include "shell/popups/box_view.h"
#include "shell/widgets/top_bar_view.h"
#include "store/suggestions/sugget_buy_item_box.h"

namespace pelmora {
namespace {

using skin::Tone;

void Build(Node& root) {
  // Two such buttons and the gap of 36 take 816 of the popup's 920.
  constexpr Vec2 kButtonSize{390, 150};
  const skin::PopupParts popup =
      skin::Popup(AsPopupRoot(root, Layer::TutHand),
                  {.at = {0, 40}, .size = {920, 1060}, .tone = Tone::Purple, .key = "s_booster_offer"});
  Node& content = popup.content;

  Node& stage = skin::Card(content, "stage", {.at = {0, 185}, .size = {770, 450}, .tone = Tone::Blue}).GetNode();
  // The rays, the icon and the sparkles are added from back to front.
  skin::Sunburst(stage, "rays", {.size = 440});
  Image& icon = skin::Icon(stage, "iconItemImg", {.at = {0, 10}, .size = 290});
  icon.GetNode().Add<skin::Bob>();
  skin::Emitter(stage, "sparkles", {.size = 420});

  // In a row, so that a lone button stands in the middle.
  Node& offers = content.AddChild("offers", {.at = {0, -325}});
  offers.Add<RowLayout>(LayoutOptions{.spacing = 36});
  Button& videoBtn = skin::VideoButton(offers, "buyVideoBtn", {.size = kButtonSize, .key = "s_free"});
  skin::FaceOf(videoBtn).Add<skin::Shine>();
  Button& coinBtn = skin::PriceButton(offers, "buyCoinBtn", {.size = kButtonSize});
  // Hangs from the foot of the main panel, outside the content. The canvas group goes on this node
  // and the button inside it, so the box can switch the button on and fade its parent in.
  Node& decline = popup.mainPanel.AddChild("claimNoThankCG", {.at = {0, -95}, .anchor = anchor::kBottom});

  const SuggetBuyItemBox::Links links{
      // Under the level's own bar, whose pill and title it would otherwise hide.
      .coinTopUI = MakeCoinTopUI(root, {.at = {0, -262}, .size = {290, 76}, .anchor = anchor::kTop}),
      .iconItemImg = icon,
      .numItemTxt = skin::Number(stage, "numItemTxt", {.at = {190, -120}, .size = {240, 130}, .fontSize = 104}),
      .detailTxt = skin::Body(content, "detailTxt", {.at = {0, -140}, .size = {740, 150}}),
      .buyVideoBtn = videoBtn,
      .buyCoinBtn = coinBtn,
      .priceCoinTxt = skin::LabelOf(coinBtn),
      .claimNoThankBtn =
          skin::Button(decline, "claimNoThankBtn", {.size = {420, 116}, .tone = Tone::Blue, .key = "s_no_thanks"}),
      .claimNoThankCG = decline.Add<CanvasGroup>(),
      .closeBtn = popup.closeBtn,
  };
  // Added last, because the links need every part to exist.
  root.Add<SuggetBuyItemBox>(FrameOf(popup), links);
}

const RegisteredTemplate kTemplate(PathPopups::SUGGET_BUY_ITEM_BOX, Build);

}  // namespace
}  // namespace pelmora
