/*
 * Lays out the purchase popup on the shared celebration frame, adding a tap area and a line for
 * the pack's name, and registers it under the path that `RewardIAPBox::Setup2` obtains.
 */
#include "shell/popups/rewards/reward_popups_view.h"
#include "store/iap/reward_iap_box.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  const skin::PopupParts popup = BuildCelebration(root, "s_purchase_thanks");
  Button& background = skin::TapArea(popup.content, "backgroundBtn");
  Label& bought = skin::Heading(popup.content, "boughtTxt", {.at = {0, 560}, .size = {900, 100}, .on = skin::On::Dark});
  root.Add<RewardIAPBox>(FrameOf(popup), BuildRewardList(popup), background, bought);
}

const RegisteredTemplate kTemplate(PathPopups::REWARD_IAP_BOX, Build);

}  // namespace
}  // namespace pelmora
