#include "shell/popups/box_view.h"
#include "store/ads/ad_break_box.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  // Above every popup, however high the stack has lifted it.
  skin::Shade(AsPopupRoot(root, Layer::Overlay));
  skin::Glow(root, "glow", {.at = {0, 130}, .size = 700});
  skin::Icon(root, "cup", {.at = {0, 150}, .size = 320, .sprite = "ads/cup"}).GetNode().Add<skin::Bob>();
  skin::Ribbon(root, "title", {.at = {0, -110}, .tone = skin::Tone::Orange, .key = "s_ad_break"});
  root.Add<AdBreakBox>();
}

const RegisteredTemplate kTemplate(PathPopups::AD_BREAK_BOX, Build);

}  // namespace
}  // namespace pelmora
