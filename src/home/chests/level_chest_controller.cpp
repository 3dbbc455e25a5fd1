/*
 * Gives the level chest its rules, its words and its full state, all from the current segment's
 * config. Fullness goes by the stored count, but the words go by the player's level.
 */
#include "home/chests/level_chest_controller.h"

#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "home/chests/chest_info_boxes.h"
#include "services/segments/segment_controller.h"

namespace pelmora {
namespace {

const CoreGameData::LevelChestData& Config() { return CurrentSegment().coreGameData.config->levelChestConfig; }

}  // namespace

bool LevelChestController::IsHasChest() {
  // With a spacing of 5, the count climbs from -1 in five steps to 4, which is full.
  return Config().levelSpacing >= 1 && CurrentLevelChest() >= Config().levelSpacing - 1;
}

HomeChest::Rules LevelChestController::ReadRules() const {
  return {TypeChest::LevelChest, Reason::open_chest_level, Config().unlockLevel, Config().levelSpacing,
          Config().rewards};
}

int LevelChestController::NextOpeningLevel() {
  // A spacing below 1 is taken as 1, to keep the division valid. With 5, level 7 gives 10, and
  // level 10 already gives 15.
  const int spacing = std::max(Config().levelSpacing, 1);
  return spacing * (UseProfile::CurrentLevel() / spacing + 1);
}

std::string LevelChestController::TextOf(int /*count*/) const {
  // The short form, which fits the bar in every language.
  return Localize("s_unlock_level", IsHasChest() ? UseProfile::CurrentLevel() : NextOpeningLevel());
}

void LevelChestController::ShowInfo() const { ChestLevelInfoBox::Setup().Show(); }

}  // namespace pelmora
