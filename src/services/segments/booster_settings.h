#pragma once

#include "services/segments/segment_controller.h"

namespace pelmora {

// Those of the current segment. All zero for what is not a booster.
inline CoreGameData::BootsData BoosterSettingsOf(GiftType type) {
  const CoreGameData::BootsData* const settings = CurrentSegment().coreGameData.config->bootsConfig.GetBoot(type);
  return settings ? *settings : CoreGameData::BootsData();
}

inline int UnlockLevelOf(GiftType type) { return BoosterSettingsOf(type).unlockLevel; }

}  // namespace pelmora
