#pragma once

#include "store/sale_packs/base_pack_box.h"

namespace pelmora {

// Offers the big remove-ads pack, and closes once it is bought.
class BigRemoveAdsBox : public BasePackBox {
 public:
  BigRemoveAdsBox(const BoxFrame& frame, const Links& links, Button& closeBtn);

  static BigRemoveAdsBox& Setup(bool isPostEventPopupClose);

 private:
  void Init() override;
  void OnBuyPackSuccess() override { Close(); }

  Ref<Button> closeBtn;
};

}  // namespace pelmora
