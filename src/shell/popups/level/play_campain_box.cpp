/*
 * Runs the popup that comes before a level, and serves as the base of the lose popup. Init wires
 * the buttons and gives each slot its booster; InitState brings the texts, slots and panels up to
 * date on each Setup. The derived popup overrides where the clicks lead and shares the life check
 * and LeaveFor.
 */
#include "shell/popups/level/play_campain_box.h"

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/ads_placement.h"
#include "foundation/util/keys/path_popups.h"
#include "foundation/util/keys/scene_name.h"
#include "shell/game_controller.h"
#include "shell/popups/level/level_adverts.h"
#include "shell/popups/level/out_of_health_box.h"
#include "shell/popups/level/sellect_item_ui.h"

namespace pelmora {

PlayCampainBox& PlayCampainBox::Setup() {
  auto& box = ObtainBox<PlayCampainBox>(PathPopups::PLAY_CAMPAIN_BOX);
  box.Show();
  box.InitState();
  return box;
}

void PlayCampainBox::Init() {
  // The handlers are virtual, so in a LoseBox these bindings run its overrides.
  ui.playBtn->clicked.Listen({this, &PlayCampainBox::OnClickPlay});
  ui.closeBtn->clicked.Listen({this, &PlayCampainBox::OnClickClose});
  for (const Ref<SellectItemUI>& slot : ui.itemsUI) slot->Init(slot->TypeItem());
  ui.racePanel.ready(*this);
}

void PlayCampainBox::InitState() {
  ui.doubleItemsTime.refresh();
  ui.levelTxt->SetText(Localize("s_level", UseProfile::CurrentLevel()));
  for (const Ref<SellectItemUI>& slot : ui.itemsUI) slot->InitState();
  ui.racePanel.refresh();
}

void PlayCampainBox::Show(int idHardMode) {
  // Mode 1 shows the second mark and hides the others. A number without a mark hides them all.
  for (int mode = 0; const Ref<Node>& mark : ui.hardModeObj) mark->SetActive(mode++ == idHardMode);
  Show();
}

void PlayCampainBox::OnClickPlay() {
  if (!CheckHasLife()) return;
  LeaveFor(SceneName::GAME_PLAY, InterstitialRules().showBeforeLevel, AdsPlacement::Interstitials::NEXT_LEVEL_CAMPAIN);
}

bool PlayCampainBox::CheckHasLife() {
  // Unlimited health passes even with no lives in store.
  if (UseProfile::IsUnlimitedHealth() || UseProfile::Health() > 0) return true;
  OutOfHealthBox::Setup().Show();
  return false;
}

// The scene's name is held as a view until the advert is over, so its text must last that long.
void PlayCampainBox::LeaveFor(std::string_view scene, bool wantsAdvert, std::string_view placement) {
  AfterInterstitial(wantsAdvert, placement, {this, [this, scene] {
                                               Close();
                                               GameController::Instance()->LoadScene(scene);
                                             }});
}

}  // namespace pelmora
