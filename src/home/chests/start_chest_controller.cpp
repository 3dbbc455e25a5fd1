#include "home/chests/start_chest_controller.h"

#include "services/segments/segment_controller.h"

namespace pelmora {

bool StartChestController::IsHasChest() {
  return CurrentStar() >= CurrentSegment().coreGameData.config->starChestConfig.startRequirement;
}

}  // namespace pelmora
