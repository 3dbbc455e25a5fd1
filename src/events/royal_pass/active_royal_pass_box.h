#pragma once

#include "store/sale_packs/base_pack_box.h"

namespace pelmora {

// Sells the paid side of the royal pass.
class ActiveRoyalPassBox : public BasePackBox {
 public:
  ActiveRoyalPassBox(const BoxFrame& frame, const Links& links, Ref<Button> closeBtn, Ref<Label> timeLeftTxt)
      : BasePackBox(frame, TypePackIAP::RoyalPassPack, links), closeBtn(closeBtn), timeLeftTxt(timeLeftTxt) {}

  // Shows it too.
  static ActiveRoyalPassBox& Setup();

 private:
  void Init() override;
  void OnBuyPackSuccess() override { Close(); }
  void OnFrame() override;

  Ref<Button> closeBtn;
  Ref<Label> timeLeftTxt;
};

}  // namespace pelmora
