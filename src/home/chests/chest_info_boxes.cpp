/*
 * Fills in the two info popups that a tap on an unfilled home chest opens. Each Setup obtains its
 * box, writes the current figures into it and returns it unshown, so the caller must still call
 * Show. Both ways out, wired in the shared Init, end in Close.
 */
#include "home/chests/chest_info_boxes.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/localisation/localize.h"
#include "foundation/util/keys/path_popups.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "services/segments/segment_controller.h"

namespace pelmora {

void ChestInfoBox::Init() {
  ui.continueBtn->clicked.Listen({this, &ChestInfoBox::Close});
  ui.closeBtn->clicked.Listen({this, &ChestInfoBox::Close});
}

ChestLevelInfoBox& ChestLevelInfoBox::Setup() {
  auto& box = ObtainBox<ChestLevelInfoBox>(PathPopups::CHEST_LEVEL_INFO_BOX);
  box.levelPassTxt->SetText(Localize("s_level_chest_detail", LevelChestController::NextOpeningLevel()));
  return box;
}

ChestStarInfoBox& ChestStarInfoBox::Setup() {
  auto& box = ObtainBox<ChestStarInfoBox>(PathPopups::CHEST_STAR_INFO_BOX);
  // The floor of 1 keeps the division below from dividing by zero.
  const int needed = std::max(CurrentSegment().coreGameData.config->starChestConfig.startRequirement, 1);
  const int stars = StartChestController::CurrentStar();
  box.progessTxt->SetText(Format("{0}/{1}", stars, needed));
  // Cast before dividing: 3 stars of 10 give 0.3, where whole numbers would give 0.
  box.progessImg->SetFillAmount(static_cast<float>(stars) / static_cast<float>(needed));
  return box;
}

}  // namespace pelmora
