/*
 * Sets up the popup for the big remove-ads pack on top of `BasePackBox`, which brings the price
 * and the purchase handling.
 */
#include "store/sale_packs/big_remove_ads_box.h"

#include "engine/ui/button.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {

BigRemoveAdsBox::BigRemoveAdsBox(const BoxFrame& frame, const Links& links, Button& closeBtn)
    : BasePackBox(frame, TypePackIAP::BigRemoveAdsPack, links), closeBtn(closeBtn) {}

BigRemoveAdsBox& BigRemoveAdsBox::Setup(bool isPostEventPopupClose) {
  BigRemoveAdsBox& box = ObtainBox<BigRemoveAdsBox>(PathPopups::BIG_REMOVE_ADS_BOX);
  box.InitState();
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void BigRemoveAdsBox::Init() {
  // The base wires the buy button, so leaving this call out would leave that button dead.
  BasePackBox::Init();
  closeBtn->clicked.Listen({this, &BigRemoveAdsBox::Close});
}

}  // namespace pelmora
