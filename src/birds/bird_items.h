#pragma once

#include <vector>

#include "board/boosters/item_base.h"

namespace pelmora {

class AutoFlickLightning;
class BirdBase;

// Adds seconds to a bird level's clock.
class AddTimeItem : public ItemBase {
 public:
  using ItemBase::ItemBase;

  void Init() override;
  bool ActiveItemHandle() override;
  bool IsCanUseItem() override { return true; }
  // The time it adds stays, so nothing of it is left to end.
  void EndItem() override {}

  int bonusTime = 30;
};

// Strikes pairs of birds of kinds that the level does not ask for: two kinds before the level, one within it.
class LightElectricItem : public ItemBase {
 public:
  LightElectricItem(GiftType type, GetPlace place, std::vector<Ref<AutoFlickLightning>> lightings, float topY)
      : ItemBase(type, place), lightings(std::move(lightings)), topY(topY) {}

  bool ActiveItemHandle() override;
  bool IsCanUseItem() override { return true; }
  // The strike is over once it lands.
  void EndItem() override {}
  static bool IsBirdCanElectric(const BirdBase& bird);

  int numIDBirdClear = 1;

 protected:
  bool Strike();

 private:
  void StrikePair(const std::array<Ref<BirdBase>, 2>& pair);

  std::vector<Ref<AutoFlickLightning>> lightings;
  float topY;
};

class LightElectricItemInGame : public LightElectricItem {
 public:
  using LightElectricItem::LightElectricItem;

  void Init() override { numIDBirdClear = 1; }
  bool ActiveItemHandle() override;
};

}  // namespace pelmora
