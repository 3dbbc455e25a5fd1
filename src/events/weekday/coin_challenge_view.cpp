#include "events/weekday/coin_challenge_view.h"

#include "events/challenges/challenge_base.h"

namespace pelmora {

void CoinChallengeView::InitState() {
  const bool isActive = controller->IsChallengeActive();
  ui.iconObj->SetActive(isActive);
  if (isActive) FlyItemsInTurn(controller->ProgressOf(controller->data.CurrentNumItem()).Fill());
}

}  // namespace pelmora
