/*
 * Charges the player for a lost level, then offers another try or the way home. GiveUpFrom counts
 * the loss and opens this popup once the old one has closed; SetupLegacy calls InitState, which
 * lowers the number of lives. Both buttons leave through LeaveFor, each with its own scene and
 * advert rule.
 */
#include "shell/popups/level/lose_box.h"

#include <algorithm>

#include "foundation/audio/music_manager.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/ads_placement.h"
#include "foundation/util/keys/path_popups.h"
#include "foundation/util/keys/scene_name.h"
#include "services/skill/skill_user_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/level/level_adverts.h"

namespace pelmora {

LoseBox& LoseBox::SetupLegacy() {
  auto& box = ObtainBox<LoseBox>(PathPopups::LOSE_BOX);
  box.Show();
  box.InitState();
  return box;
}

void LoseBox::GiveUpFrom(BaseBox& box) {
  // A popup that is not open counts no loss and opens nothing.
  if (!box.IsOpen()) return;
  box.WaitCloseDoneToStartAction({box, [] { SetupLegacy().Show(); }});
  UseProfile::SetNumberLoseLevelInDay(UseProfile::NumberLoseLevelInDay() + 1);
  MusicManager::Instance()->PlayLoseSound();
}

void LoseBox::InitState() {
  PlayCampainBox::InitState();
  const int lives = UseProfile::Health();
  // The clock comes first: whoever hears of the last life going would otherwise find an old refill due.
  UseProfile::StartRefillClock();
  // Stops at zero: 3 lives become 2, and 0 stay 0.
  UseProfile::SetHealth(std::max(lives - 1, 0));
  GameController::ThisRun().skillUserController->OnLevelLost();
}

void LoseBox::OnClickPlay() {
  // Without a life the offer of more lives opens, and the level is not loaded.
  if (!CheckHasLife()) return;
  UseProfile::StartRefillClock();
  LeaveFor(SceneName::GAME_PLAY, InterstitialRules().showBeforeLevel,
           AdsPlacement::Interstitials::REPLAY_LEVEL_CAMPAIN);
}

void LoseBox::OnClickClose() {
  LeaveFor(SceneName::HOME_SCENE, InterstitialRules().showAfterQuit, AdsPlacement::Interstitials::QUIT_LEVEL_CAMPAIN);
}

}  // namespace pelmora
