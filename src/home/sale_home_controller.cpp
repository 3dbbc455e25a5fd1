/*
 * Rebuilds the column of pack buttons from both pack controllers each time RELOAD_SALE_HOME
 * arrives.
 */
#include "home/sale_home_controller.h"

#include "engine/scene/template.h"
#include "foundation/util/event_id.h"
#include "shell/widgets/base_button_event.h"
#include "store/sale_packs/pack_base_controller.h"
#include "store/sale_packs/pack_controller.h"
#include "store/video_packs/sale_video_controller.h"

namespace pelmora {

void SaleHomeController::Init() {
  // Listening starts first, so that an event sent during the two InitState calls below is heard.
  EventBus::Listen(EventID::RELOAD_SALE_HOME, {this, &SaleHomeController::LoadSaleHome});
  ReloadPool();
  PackController::Get().InitState();
  SaleVideoController::Get().InitState();
}

void SaleHomeController::ReloadPool() {
  // The exchange empties the list before any button goes. Deactivating takes a button out of the
  // column, which lines up only active ones.
  for (const auto& button : std::exchange(poolBtnsSale, {})) button->GetNode().SetActive(false).Destroy();
}

void SaleHomeController::LoadSaleHome() {
  // Starting from an empty list keeps a pack from getting a second button.
  ReloadPool();
  for (const auto& pack : PackController::Get().ActiveSalePacks()) {
    if (!pack->Model()->isOnlyActiveOnShop) AddButton(*pack);
  }
  for (const auto& pack : SaleVideoController::Get().ActiveSalePacks()) {
    if (pack->Model()->isCanShowIconHome) AddButton(*pack);
  }
}

void SaleHomeController::AddButton(PackOffer& pack) {
  const PackDataModel& model = *pack.Model();
  // A pack that names no button template gets no icon.
  if (model.buttonShow.empty()) return;

  BaseDataButtonEvent data{.icon = model.icon, .scaleIcon = model.scaleIcon};
  // A pack without a time limit shows its title; the others count down to their end.
  if (model.timeLifeType == TimeType::NoTimeLife) {
    data.timeLife = BaseDataButtonEvent::kNoCountDown;
    data.titleIconShow = model.titleIconShow;
  } else {
    data.timeLife = pack.GetTimeEnd();
  }
  const Ref<BaseButtonEvent> button = Template::At(model.buttonShow).Make<BaseButtonEvent>(parentSale.Get());
  button->Init(data, {&pack, &PackOffer::OnClickIconBtn}, true);
  poolBtnsSale.push_back(button);
}

}  // namespace pelmora
