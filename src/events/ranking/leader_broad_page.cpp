/*
 * Switches the ranking page between a world tab with the IQ board and a local tab with a
 * coming-soon text. Both methods set the same nodes in full, so either can follow the other in any
 * order.
 */
#include "events/ranking/leader_broad_page.h"

#include "engine/graphics/image.h"
#include "engine/ui/button.h"
#include "events/ranking/iq_leaderboard.h"
#include "platform/reachability/reachability.h"

namespace pelmora {

void LeaderBroadPage::Init(PageController& pager) {
  ui.worldBtn->clicked.Listen({this, &LeaderBroadPage::ShowWorld});
  ui.localBtn->clicked.Listen({this, &LeaderBroadPage::ShowLocal});
  ui.leaderBoard->Init();
  PageBase::Init(pager);
}

void LeaderBroadPage::OnChoicePage() {
  PageBase::OnChoicePage();
  // Choosing the page starts on the world tab, whichever tab was open before.
  ShowWorld();
}

void LeaderBroadPage::ShowWorld() const {
  ui.comingSoonText->SetActive(false);
  ui.worldTabIcon->SetSprite(ui.activateTabIcon);
  ui.localTabIcon->SetSprite(ui.deactivateTabIcon);
  // Checked at each showing, so pressing the world tab again after the connection returns brings
  // up the board.
  const bool isReachable = Reachability::Get().IsReachable();
  ui.noInternetObj->SetActive(!isReachable);
  ui.scrollContent->SetActive(isReachable);
  if (isReachable) ui.leaderBoard->InitState();
}

void LeaderBroadPage::ShowLocal() const {
  ui.comingSoonText->SetActive(true);
  ui.noInternetObj->SetActive(false);
  ui.scrollContent->SetActive(false);
  ui.worldTabIcon->SetSprite(ui.deactivateTabIcon);
  ui.localTabIcon->SetSprite(ui.activateTabIcon);
}

}  // namespace pelmora
