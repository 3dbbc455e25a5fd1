/*
 * Shows what leaving would cost and acts on the answer. `Setup` opens the box with an empty row,
 * and the `Show` that takes a list fills it. Staying unpauses the level, and quitting gives it up
 * through `LoseBox`; either way an interstitial may come first.
 */
#include "board/popups/quit_level_box.h"

#include "board/game_play_controller.h"
#include "engine/ui/button.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/ads_placement.h"
#include "foundation/util/keys/path_popups.h"
#include "services/analytics/analytics_controller.h"
#include "shell/popups/level/item_you_miss_ui.h"
#include "shell/popups/level/level_adverts.h"
#include "shell/popups/level/lose_box.h"

namespace pelmora {

QuitLevelBox& QuitLevelBox::Setup() {
  auto& box = ObtainBox<QuitLevelBox>(PathPopups::QUIT_LEVEL_BOX);
  box.Show();
  box.ui.missedRow->Clear();
  return box;
}

void QuitLevelBox::Init() {
  ui.stayBtn->clicked.Listen({this, &QuitLevelBox::OnClickStay});
  ui.closeBtn->clicked.Listen({this, &QuitLevelBox::OnClickStay});
  ui.quitBtn->clicked.Listen({this, &QuitLevelBox::OnClickQuit});
}

void QuitLevelBox::Show(const std::vector<RewardRandom>& rewardMiss) {
  ui.missedRow->Show(rewardMiss);
  Show();
}

void QuitLevelBox::OnClickStay() {
  const Action resume{this, [] { GamePlayController::Instance()->PauseLevel(false); }};
  // The steps are nested to keep their order: the interstitial, then the closing of the box, and
  // only then the unpausing, so the level does not run behind the popup.
  AfterInterstitial(InterstitialRules().showOnAppResume, AdsPlacement::Interstitials::STAY_ON_QUIT_POPUP_CAMPAIN,
                    {this, [this, resume] { WaitCloseDoneToStartAction(resume); }});
}

void QuitLevelBox::OnClickQuit() {
  UseProfile::StartRefillClock();
  AfterInterstitial(InterstitialRules().showAfterQuit, AdsPlacement::Interstitials::QUIT_LEVEL_CAMPAIN,
                    {this, [this] { LoseBox::GiveUpFrom(*this); }});
  // Logged from the tap itself, not from the action above, so it does not depend on when that
  // action runs.
  AnalyticsController::LogLevelEnd(UseProfile::CurrentLevel(), UnlockCondition::Normal, false);
}

}  // namespace pelmora
