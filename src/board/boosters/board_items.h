// The five boosters of a tile level.
#pragma once

#include <string>

#include "board/boosters/item_base.h"

namespace pelmora {

class GameLevelManager;

// A booster that is one operation of the board, and a sound.
class BoardItem : public ItemBase {
 public:
  BoardItem(GiftType type, std::string sound) : ItemBase(type), sound(std::move(sound)) {}

  bool ActiveItemHandle() override;
  bool IsCanUseItem() override;
  // A board booster is done as it acts, so nothing of it is left to end.
  void EndItem() override {}

 protected:
  virtual bool Apply(GameLevelManager& board, bool isUse) = 0;
  virtual bool IsUnlocked() const;

 private:
  std::string sound;
};

// Undo.
class ReturnItem : public BoardItem {
 public:
  ReturnItem() : BoardItem(GiftType::ReturnItem, "booster_undo") {}

 private:
  bool Apply(GameLevelManager& board, bool isUse) override;
};

// The magnet.
class MangetItem : public BoardItem {
 public:
  MangetItem() : BoardItem(GiftType::MangetItem, "booster_magnet") {}

 private:
  bool Apply(GameLevelManager& board, bool isUse) override;
};

// Shuffle.
class FanItem : public BoardItem {
 public:
  FanItem() : BoardItem(GiftType::FanItem, "booster_shuffle") {}

 private:
  bool Apply(GameLevelManager& board, bool isUse) override;
};

// The crane.
class IceItem : public BoardItem {
 public:
  IceItem() : BoardItem(GiftType::IceItem, "booster_crane") {}

 private:
  bool Apply(GameLevelManager& board, bool isUse) override;
};

// The extra slot. Its button stands on the bar's eighth place, and leaves it to the tiles.
class AddSlotItem : public BoardItem {
 public:
  AddSlotItem() : BoardItem(GiftType::AddSlotItem, "booster_slot") {}

  bool ActiveItemHandle() override;

 private:
  bool Apply(GameLevelManager& board, bool isUse) override;
  // Only its button knows a lock.
  bool IsUnlocked() const override { return true; }
};

}  // namespace pelmora
