#pragma once

#include <vector>

#include "services/segments/type_pack_iap.h"
#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Label;
struct IAPPack;

// A plain button for one pack. It hides when the store has no such pack.
class IAPItem : public Component {
 public:
  IAPItem(TypePackIAP typePack, Button& btBuy, Label& txtPriceInapp);

  void UpdateUI();
  void OnClickBuy() const;

 private:
  void OnCreate() override;

  TypePackIAP typePack;
  const IAPPack* IAPpack = nullptr;
  Ref<Button> btBuy;
  Ref<Label> txtPriceInapp;
};

// The earlier shop: a popup of such buttons, with the banner taken down while it is open.
class InappBox : public BaseBox {
 public:
  InappBox(const BoxFrame& frame, std::vector<Ref<IAPItem>> lsPackItem, Button& closeBtn);

  static InappBox& Setup();
  void Show() override;

 private:
  void Init() override;
  void OnFirstFrame() override;

  std::vector<Ref<IAPItem>> lsPackItem;
  Ref<Button> closeBtn;
};

}  // namespace pelmora
