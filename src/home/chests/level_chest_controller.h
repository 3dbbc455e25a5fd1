#pragma once

#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"
#include "home/chests/home_chest.h"

namespace pelmora {

// The home screen's chest that won levels fill. It opens on reaching each multiple of its spacing, so its count runs
// one behind: from -1 after an opening to one less than the spacing.
class LevelChestController : public HomeChest {
 public:
  PELMORA_STORED(int, CurrentLevelChest, StringHelper::CURRENT_LEVEL_CHEST);
  PELMORA_STORED(int, RememberLevelChest, StringHelper::REMEMBER_CURRENT_LEVEL_CHEST);

  using HomeChest::HomeChest;

  static bool IsHasChest();
  // The next multiple of the spacing.
  static int NextOpeningLevel();

 private:
  Rules ReadRules() const override;
  bool IsFull() const override { return IsHasChest(); }
  int Count() const override { return CurrentLevelChest(); }
  int Remembered() const override { return RememberLevelChest(); }
  void Remember() const override { SetRememberLevelChest(Count()); }
  void Empty() const override { SetCurrentLevelChest(-1); }
  std::string TextOf(int count) const override;
  void ShowInfo() const override;
};

}  // namespace pelmora
