#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

class BaseButtonEvent;
class PackOffer;

// Keeps a button on the home page for each pack on offer that has one: sale packs first, then video packs.
class SaleHomeController : public Component {
 public:
  explicit SaleHomeController(Node& parentSale) : parentSale(parentSale) {}

  void Init();
  void ReloadPool();
  void LoadSaleHome();

 private:
  void AddButton(PackOffer& pack);

  Ref<Node> parentSale;
  std::vector<Ref<BaseButtonEvent>> poolBtnsSale;
};

}  // namespace pelmora
