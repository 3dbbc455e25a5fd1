/*
 * Fetches the praise box and hands it the save-box choice with its action, leaving the showing to
 * the caller.
 */
#include "shell/popups/congratulation_box.h"

#include "foundation/util/keys/path_popups.h"

namespace pelmora {

CongratulationBox& CongratulationBox::Setup(bool isSaveBox, Action actionOpenBoxSave) {
  auto& box = ObtainBox<CongratulationBox>(PathPopups::REWARD_CONGRATULATION_BOX);
  box.InitBoxSave(isSaveBox, std::move(actionOpenBoxSave));
  return box;
}

}  // namespace pelmora
