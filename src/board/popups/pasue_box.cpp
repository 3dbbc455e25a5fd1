/*
 * Opens the pause popup of a level and routes its buttons. `Setup` shows the box and pauses the
 * level. Resuming goes through a possible interstitial before it closes the box and unpauses,
 * while quitting hands over to the quit box with the level still paused.
 */
#include "board/popups/pasue_box.h"

#include "board/game_play_controller.h"
#include "board/popups/quit_level_box.h"
#include "engine/ui/button.h"
#include "foundation/profile/reward_random.h"
#include "foundation/util/keys/ads_placement.h"
#include "foundation/util/keys/path_popups.h"
#include "shell/popups/level/level_adverts.h"
#include "shell/popups/settings/dialogue_rate.h"
#include "shell/popups/settings/language_box.h"
#include "shell/popups/settings/setting_box.h"
#include "shell/popups/settings/tracking_box.h"

namespace pelmora {
namespace {

void Dismiss(BaseBox* box) {
  if (box && box->IsRunning()) box->CloseToPoint({});
}

// The fold runs from left to right, so boxes close in the order in which they are listed. Ones
// that do not exist or are not running are passed over.
template <class... Boxes>
void DismissAll() {
  (Dismiss(BoxInstance<Boxes>().Get()), ...);
}

}  // namespace

PasueBox& PasueBox::Setup() {
  auto& box = ObtainBox<PasueBox>(PathPopups::PAUSE_BOX);
  box.Show();
  GamePlayController::Instance()->PauseLevel(true);
  return box;
}

void PasueBox::DismissPauseMenus() {
  DismissAll<TrackingBox, LanguageBox, DialogueRate, SettingBox, QuitLevelBox, PasueBox>();
}

void PasueBox::Init() {
  ui.resumeBtn->clicked.Listen({this, &PasueBox::OnClickResume});
  ui.closeBtn->clicked.Listen({this, &PasueBox::OnClickResume});
  ui.quitBtn->clicked.Listen({this, &PasueBox::OnClickQuit});
  ui.settingBtn->clicked.Listen({this, [] { SettingBox::Setup().Show(); }});
}

void PasueBox::OnClickResume() {
  // Closing and unpausing both sit in the action, so the level stays paused until
  // `AfterInterstitial` runs it.
  const Action resume{this, [this] {
                        Close();
                        GamePlayController::Instance()->PauseLevel(false);
                      }};
  AfterInterstitial(InterstitialRules().showOnAppResume, AdsPlacement::Interstitials::RESUME_CAMPAIN, resume);
}

void PasueBox::OnClickQuit() {
  // The list of losses is fetched once this box has closed, not at the tap.
  WaitCloseDoneToStartAction(
      {this, [] { QuitLevelBox::Setup().Show(GamePlayController::Instance()->GetItemYouMiss()); }});
}

}  // namespace pelmora
