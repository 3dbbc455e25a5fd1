#include "events/weekday/coin_challenge_box.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {

CoinChallengeBox& CoinChallengeBox::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<CoinChallengeBox>(PathPopups::COIN_CHALLENGE_BOX);
  box.InitState();
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void CoinChallengeBox::InitState() {
  const bool isDone = Challenge().IsClaimAllReward();
  ui.doneChallengeObj->SetActive(isDone);
  if (isDone) return;
  ui.progressTxt->SetText(SeenProgress().Text());
  ui.progressImg->SetFillAmount(SeenProgress().Fill());
}

}  // namespace pelmora
