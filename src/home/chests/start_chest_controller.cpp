/*
 * Gives the star chest its rules, price, words and flying stars. ShowGain hands the bar's fill to
 * the effect as a callback, so the bar waits for the stars to land.
 */
#include "home/chests/start_chest_controller.h"

#include "engine/core/text.h"
#include "home/chests/chest_info_boxes.h"
#include "home/chests/start_chest_effect.h"
#include "services/segments/segment_controller.h"

namespace pelmora {
namespace {

const CoreGameData::StartChestData& Config() { return CurrentSegment().coreGameData.config->starChestConfig; }

}  // namespace

StartChestController::StartChestController(const View& view, StartChestEffect& starClaim, Node& posStarSpawn)
    : HomeChest(view), starClaim(starClaim), posStarSpawn(posStarSpawn) {}

bool StartChestController::IsHasChest() {
  // Without the first test, a requirement of 0 would make an empty chest full.
  return Config().startRequirement >= 1 && CurrentStar() >= Config().startRequirement;
}

HomeChest::Rules StartChestController::ReadRules() const {
  return {TypeChest::StarChest, Reason::open_chest_star, Config().unlockLevel, Config().startRequirement,
          Config().rewards};
}

// Takes off one price and keeps the rest: 12 stars at a price of 10 leave 2. The floor keeps a
// negative count out of storage.
void StartChestController::Empty() const { SetCurrentStar(std::max(CurrentStar() - Config().startRequirement, 0)); }

std::string StartChestController::TextOf(int count) const {
  // Not clamped like the bar, so spare stars show, as in "12/10".
  return Format("{0}/{1}", count, Config().startRequirement);
}

void StartChestController::ShowGain(int gain, const Action& onShown) {
  starClaim->ShowStar(posStarSpawn->WorldPosition(), {}, gain, onShown);
}

void StartChestController::ShowInfo() const { ChestStarInfoBox::Setup().Show(); }

}  // namespace pelmora
