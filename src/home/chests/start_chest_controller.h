/*
 * Declares the chest whose count and last shown count are both stored stars, which HomeChest
 * compares to find what is new. Its overrides answer from those two values and the config.
 */
#pragma once

#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"
#include "home/chests/home_chest.h"

namespace pelmora {

class StartChestEffect;

// The home screen's chest that stars fill. Stars to spare count towards the next.
class StartChestController : public HomeChest {
 public:
  PELMORA_STORED(int, CurrentStar, StringHelper::CURRENT_START_CHEST);
  PELMORA_STORED(int, RememberCurrentStar, StringHelper::REMEMBER_CURRENT_START_CHEST);

  StartChestController(const View& view, StartChestEffect& starClaim, Node& posStarSpawn);

  // Goes by the stars alone and ignores the unlock level, which HomeChest checks for itself.
  static bool IsHasChest();

 private:
  Rules ReadRules() const override;
  bool IsFull() const override { return IsHasChest(); }
  int Count() const override { return CurrentStar(); }
  int Remembered() const override { return RememberCurrentStar(); }
  void Remember() const override { SetRememberCurrentStar(Count()); }
  void Empty() const override;
  std::string TextOf(int count) const override;
  void ShowGain(int gain, const Action& onShown) override;
  void ShowInfo() const override;

  // Hangs under the chest's own node, so it slides towards the chest.
  Ref<StartChestEffect> starClaim;
  Ref<Node> posStarSpawn;
};

}  // namespace pelmora
