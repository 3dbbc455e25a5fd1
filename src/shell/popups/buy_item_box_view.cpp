/*
 * Builds the node tree of the booster offer and registers it under the path that BuyItemBox::Setup
 * asks for. Build turns the root into a hidden canvas, lays out the showcase, the row of offers
 * and the texts, and then adds the BuyItemBox component with links to the parts it drives. The
 * component comes last because its constructor takes the finished links.
 */
#include "engine/ui/layout.h"
#include "shell/effects/bursts.h"
#include "shell/popups/box_view.h"
#include "shell/popups/buy_item_box.h"

namespace pelmora {
namespace {

using skin::Tone;

void Build(Node& root) {
  constexpr Vec2 kButtonSize{360, 150};
  constexpr Vec2 kShowcase{0, 250};
  const skin::PopupParts popup = skin::Popup(AsPopupRoot(root), {.size = {920, 1160}, .ribbon = Tone::Red});
  Node& content = popup.content;
  // The popup's title serves as the booster's name, so its node is named after the link it fills.
  popup.title->GetNode().SetName("nameItemTxt");

  skin::Sunburst(content, "rays", {.at = kShowcase, .size = 540, .tint = skin::kGold});
  Image& icon = skin::Icon(content, "iconImg", {.at = kShowcase, .size = 300});
  icon.GetNode().Add<skin::Bob>();
  bursts::Mix(content, "twinkles", kShowcase, {bursts::Twinkles({460, 360}, 5)});

  // In a row, so that a lone button stands in the middle.
  Node& offers = content.AddChild("offers", {.at = {0, -205}});
  offers.Add<RowLayout>(LayoutOptions{.spacing = 36});
  // The video button, its badge and the countdown all hang on this node, so switching it off hides
  // the whole offer.
  Node& video = offers.AddChild("buyVideoObj", {.size = kButtonSize});
  Button& videoBtn = skin::VideoButton(video, "buyVideoBtn", {.size = kButtonSize});
  Node& videoFace = skin::FaceOf(videoBtn);
  const skin::Labelled turnsLeft =
      skin::Badge(video, "turnLeftVideoObj", {.at = {-16, -6}, .anchor = anchor::kTopRight, .text = "0"});
  Button& buyBtn = skin::PriceButton(offers, "buyBtn", {.size = kButtonSize});

  // The amount sits at (0 + 165, 250 - 105) = (165, 145), over the lower right corner of the
  // 300-wide icon centred on (0, 250).
  const BuyItemBox::Links links{
      .iconImg = icon,
      .nameItemTxt = popup.title,
      .detailItemTxt = skin::Body(content, "detailItemTxt", {.at = {0, -20}, .size = {740, 150}}),
      .numReturnItemTxt = skin::Number(content, "numReturnItemTxt",
                                       {.at = kShowcase + Vec2(165, -105), .size = {240, 130}, .fontSize = 104}),
      .priceItemTxt = skin::LabelOf(buyBtn),
      .buyBtn = buyBtn,
      .noThankBtn = skin::Button(content, "noThankBtn",
                                 {.at = {0, -408}, .size = {420, 116}, .tone = Tone::Blue, .key = "s_no_thanks"}),
      .closeBtn = popup.closeBtn,
      .buyVideoObj = video,
      .buyVideoBtn = videoBtn,
      // Inside the face, after the amount, so that it reads "+1 magnet" and hangs off no edge.
      .iconItemVideo = skin::Icon(videoFace, "iconItemVideo", {.at = {-50, 4}, .size = 76, .anchor = anchor::kRight}),
      .valueBuyVideoTxt = skin::LabelOf(videoBtn),
      .turnLeftVideoObj = turnsLeft.node,
      .numTurnLeftVideo = turnsLeft.label,
      .timeResetCappingVideo = skin::Caption(video, "timeResetCappingVideo", {.at = {0, -108}, .size = {380, 52}}),
  };
  root.Add<BuyItemBox>(FrameOf(popup), links);
}

// Constructing this object registers the builder at start-up; Build itself runs when ObtainBox
// makes the box.
const RegisteredTemplate kTemplate(PathPopups::BUY_ITEM_BOX, Build);

}  // namespace
}  // namespace pelmora
