#pragma once

#include "engine/scene/node.h"
#include "services/segments/type_pack_iap.h"

namespace pelmora {

class Button;
class Label;
struct IAPPack;

// One store pack in the shop.
class ShopItemBase : public Component {
 public:
  struct Links {
    Link<Button> buyBtn;
    Link<Label> priceTxt;
  };

  ShopItemBase(TypePackIAP typePack, const Links& ui) : typePack(typePack), ui(ui) {}

  void Init();
  virtual void Buy();
  // A widget whose pack the catalogue lacks stays hidden.
  void Show() const { SetActive(Pack() != nullptr); }
  const IAPPack* Pack() const;

 private:
  void ShowPrice() const;

  TypePackIAP typePack;
  Links ui;
};

}  // namespace pelmora
