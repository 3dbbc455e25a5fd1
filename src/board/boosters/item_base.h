#pragma once

#include "engine/scene/node.h"
#include "foundation/profile/gift_type.h"

namespace pelmora {

// What a booster does. Whoever asks for it counts the stock, and charges only when it has acted.
class ItemBase : public Component {
 public:
  // Where it is offered: before the level, on the HUD, or in a bird-pair level's garden.
  enum class GetPlace { SellectLevel, GamePlayUI, Gadern };

  explicit ItemBase(GiftType typeItem, GetPlace getPlace = GetPlace::GamePlayUI)
      : typeItem(typeItem), getPlace(getPlace) {}

  // As the level starts, for a booster that keeps a state of its own.
  virtual void Init() {}
  // False when it refuses, as it does outside play.
  virtual bool ActiveItem();
  virtual bool ActiveItemHandle() = 0;
  virtual bool IsCanUseItem() = 0;
  virtual void EndItem() = 0;

  const GiftType typeItem;
  const GetPlace getPlace;
};

}  // namespace pelmora
