#pragma once

#include "services/segments/type_pack_iap.h"
#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Label;

// The base of a popup that sells one store pack.
class BasePackBox : public BaseBox {
 public:
  struct Links {
    Link<Button> buyBtn;
    Link<Label> priceTxt;
  };

  BasePackBox(const BoxFrame& frame, TypePackIAP typePack, const Links& links)
      : BaseBox(frame), typePack(typePack), buyBtn(links.buyBtn), priceTxt(links.priceTxt) {}

  // At every opening: shows the price and listens for the purchase.
  virtual void InitState();
  void OnBuyPackSuccessHandle(TypePackIAP kind);

 protected:
  void Init() override;
  virtual void OnClickBuy();
  // Most pack popups stay open over their purchase; the big remove-ads one closes.
  virtual void OnBuyPackSuccess() {}
  void OnActivated() override;
  void OnDeactivated() override;

  TypePackIAP typePack;
  Ref<Button> buyBtn;
  Ref<Label> priceTxt;

 private:
  void ListenForPurchase();
};

}  // namespace pelmora
