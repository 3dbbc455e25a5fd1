#pragma once

#include "board/boosters/item_in_game_view.h"
#include "shell/popups/base_scene.h"

namespace pelmora {

class Button;
class CoinTopUI;
class HealthTopUI;
class LableInfo;

// The home screen's flying items.
class ItemViewHome : public ItemInGameView {
 public:
  using ItemInGameView::ItemInGameView;
};

// The home screen's top bar, and its ways into the settings and the shop.
class HomeScene : public BaseScene {
 public:
  struct Links {
    Link<LableInfo> lableInfo;
    Link<HealthTopUI> healthTopUI;
    Link<CoinTopUI> coinTopUI;
    Link<Button> settingBtn;
  };

  HomeScene(const Links& ui, ItemViewHome& itemViewHome) : itemViewHome(itemViewHome), ui(ui) {}

  void Init();
  static void OpenShop();
  // The back key does nothing on the home screen while no popup is open.
  void OnEscapeWhenStackBoxEmpty() override {}

  Ref<ItemViewHome> itemViewHome;

 private:
  Links ui;
};

}  // namespace pelmora
