#include "home/chests/level_chest_controller.h"

#include "services/segments/segment_controller.h"

namespace pelmora {

bool LevelChestController::IsHasChest() {
  return CurrentLevelChest() >= CurrentSegment().coreGameData.config->levelChestConfig.levelSpacing - 1;
}

}  // namespace pelmora
