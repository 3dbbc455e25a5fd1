/*
 * Starts the flying items and the top bar's widgets, and ties the settings button and the
 * OPEN_SHOP event to their popups.
 */
#include "home/home_scene.h"

#include "engine/ui/button.h"
#include "foundation/util/event_id.h"
#include "home/top_bar/lable_info.h"
#include "shell/popups/settings/setting_box.h"
#include "shell/widgets/coin_top_ui.h"
#include "shell/widgets/health_top_ui.h"
#include "store/shop/shop_box.h"

namespace pelmora {

void HomeScene::Init() {
  itemViewHome->Init();
  // Going through the event bus, a sender needs no reference to this scene.
  EventBus::Listen(EventID::OPEN_SHOP, {this, [] { OpenShop(); }});
  ui.lableInfo->Init();
  ui.healthTopUI->Init();
  ui.coinTopUI->Init();
  ui.settingBtn->clicked.Listen({this, [] { SettingBox::Setup().Show(); }});
}

void HomeScene::OpenShop() { ShopBox::Setup(); }

}  // namespace pelmora
