#pragma once

#include "events/weekday/coin_challenge.h"

namespace pelmora {

// The challenge of Wednesdays and Thursdays, whose chests grow from step to step.
class DiamodChallenge : public CoinChallenge {
 public:
  DiamodChallenge();

  void OpenBox(bool isSuggetHome) override;
  TypeChest ChestOfStep(int step) const override;
};

}  // namespace pelmora
