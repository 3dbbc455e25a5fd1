/*
 * Adds time to a bird level's clock, or picks birds out of the level and strikes them with
 * lightning. Both kinds of booster work on the one shared level from TheLevel(). A lightning
 * booster sets numIDBirdClear at each activation, then Strike() takes it as the limit on kinds
 * handled and gives each full pair to StrikePair(). Strike() returns true once at least one pair
 * was hit.
 */
#include "birds/bird_items.h"

#include "birds/bird_base.h"
#include "birds/level.h"
#include "birds/lightning.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "engine/time/frame_time.h"
#include "foundation/util/keys/remote_config_keys.h"
#include "services/config/remote_config_controller.h"

namespace pelmora {
namespace {

constexpr int kDefaultBonusTime = 30;
constexpr int kKindsBeforeLevel = 2;
constexpr double kBoltTime = 0.35;

Level& TheLevel() { return *Level::Instance(); }

}  // namespace

void AddTimeItem::Init() {
  bonusTime = RemoteConfigController::GetIntConfig(RemoteConfigKeys::BONUS_TIME_ITEM, kDefaultBonusTime);
}

bool AddTimeItem::ActiveItemHandle() {
  Level& level = TheLevel();
  level.timePlayRequire += static_cast<float>(bonusTime);
  GamePlayController::Instance()->gameScene->ShowTimePlayGame(level.ShownTime());
  return true;
}

bool LightElectricItem::IsBirdCanElectric(const BirdBase& bird) {
  // Only a bird in the garden: one on its way to the house is already the player's.
  return !bird.IsLockMove() && !bird.IsHasExtral() && !bird.isDie && bird.isBirdInGadern &&
         bird.state != StateBird::InSlot && bird.state != StateBird::Match3;
}

bool LightElectricItem::ActiveItemHandle() {
  numIDBirdClear = kKindsBeforeLevel;
  return Strike();
}

bool LightElectricItemInGame::ActiveItemHandle() {
  numIDBirdClear = 1;
  return Strike();
}

bool LightElectricItem::Strike() {
  Level& level = TheLevel();
  bool isStruck = false;
  int handled = 0;
  for (auto& [kind, birds] : level.birdsInLevel) {
    if (level.requirements.Contains(kind)) continue;
    if (handled >= numIDBirdClear) break;
    if (birds.empty()) continue;
    const auto* const bound = level.birdsHasExtral.Find(kind);
    // A kind with an odd count in birdsHasExtral needs two free birds to be handled. With 3 bound
    // and 1 free it is passed over without using a turn, and the search moves on.
    const bool isOddBound = bound && bound->size() % 2 != 0;
    const auto free = [](const Ref<BirdBase>& bird) { return bird && IsBirdCanElectric(*bird); };
    const auto freeCount = std::ranges::count_if(birds, free);
    if (isOddBound && freeCount < 2) continue;
    std::array<Ref<BirdBase>, 2> pair;
    size_t picked = 0;
    for (const Ref<BirdBase>& bird : birds) {
      if (picked < pair.size() && free(bird)) pair[picked++] = bird;
    }
    if (picked == 0) continue;
    if (picked == 2) {
      StrikePair(pair);
      isStruck = true;
    }
    ++handled;
  }
  return isStruck;
}

void LightElectricItem::StrikePair(const std::array<Ref<BirdBase>, 2>& pair) {
  // One reading of the clock serves both bolts, so they start together and end together 0.35
  // later.
  const double now = FrameTime::Elapsed();
  for (size_t j = 0; j < pair.size(); ++j) {
    BirdBase& bird = *pair[j];
    // Without a bolt for this place only the flash is left out; the bird is hit all the same.
    if (j < lightings.size() && lightings[j]) {
      lightings[j]->Shoot({bird.Position().x, topY}, bird.GetNode(), {}, {}, now, now + kBoltTime, bird);
    }
    bird.LightingHit();
  }
}

}  // namespace pelmora
