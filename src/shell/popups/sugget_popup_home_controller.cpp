#include "shell/popups/sugget_popup_home_controller.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/util/event_id.h"

namespace pelmora {
namespace {

using Entries = std::vector<SuggetPopupHomeController::SuggetPopupData>;

constexpr float kPauseBeforeFirst = 0.5f;

// Highest first. Each place goes to the last of the equals that remain.
void SortByPriority(Entries& entries) {
  for (size_t place = 0; place < entries.size(); ++place) {
    size_t best = place;
    for (size_t i = place + 1; i < entries.size(); ++i) {
      if (entries[i].priovity >= entries[best].priovity) best = i;
    }
    std::swap(entries[place], entries[best]);
  }
}

// The entry leaves first, because showing it may ask for the next at once.
void ShowFirst(Entries& entries) {
  const Action show = entries.front().actionShow;
  entries.erase(entries.begin());
  show();
}

}  // namespace

void SuggetPopupHomeController::Init() {
  actionsSuggetShowPopup.clear();
  actionsSuggetSuperStarLegendaryShow.clear();
  isShowed = false;
  numRegisterSugget = numRegisterd = 0;
  panelClearClick->SetActive(false);
}

void SuggetPopupHomeController::RegisterSuggetPopupShow(bool isHasSuperStarLegendaryShow) {
  if (!isHasSuperStarLegendaryShow) ++numRegisterSugget;
  // The home queue's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("==== Adđ numRegisterSugget ");
  panelClearClick->SetActive(true);
}

void SuggetPopupHomeController::AddActionShow(SuggetPopupData act) {
  if (act.priovity == PriovitySugget::SuperStarLegendaryShow) {
    actionsSuggetSuperStarLegendaryShow.push_back(std::move(act));
    IsHasSuperStarLegendaryShow = true;
  } else {
    actionsSuggetShowPopup.push_back(std::move(act));
    ++numRegisterd;
  }
}

void SuggetPopupHomeController::Enqueue(SuggetPopupData act) {
  RegisterSuggetPopupShow(act.priovity == PriovitySugget::SuperStarLegendaryShow);
  AddActionShow(std::move(act));
}

Routine SuggetPopupHomeController::ShowWhenComplete() {
  co_await Until([this] { return numRegisterd >= numRegisterSugget && !IsHasSuperStarLegendaryShow; });
  if (std::exchange(isShowed, true)) co_return;
  SortByPriority(actionsSuggetShowPopup);
  co_await Seconds(kPauseBeforeFirst);
  EventBus::Listen(EventID::CLOSE_POPUP, {this, &SuggetPopupHomeController::OnClosePopup});
  ShowPopup();
}

void SuggetPopupHomeController::ShowPopup() {
  if (Scenes::IsUnloading()) return;  // The open popup closed because the scene is going.
  if (actionsSuggetShowPopup.empty()) {
    EventBus::Forget(EventID::CLOSE_POPUP, this);
    panelClearClick->SetActive(false);
    return;
  }
  --numRegisterSugget;
  ShowFirst(actionsSuggetShowPopup);
}

void SuggetPopupHomeController::SuggetSuperStarLegendaryShow() {
  if (!actionsSuggetSuperStarLegendaryShow.empty()) ShowFirst(actionsSuggetSuperStarLegendaryShow);
}

void SuggetPopupHomeController::NextSuggetSuperStarLegendaryShow() {
  if (!actionsSuggetSuperStarLegendaryShow.empty()) return ShowFirst(actionsSuggetSuperStarLegendaryShow);
  IsHasSuperStarLegendaryShow = false;
  // An announced popup that is still to be added keeps the screen blocked as well.
  if (actionsSuggetShowPopup.empty() && !IsHasPopupShow()) panelClearClick->SetActive(false);
}

}  // namespace pelmora
