#pragma once

#include <array>

#include "birds/bird_base.h"

namespace pelmora {

// One place of the pair bar.
struct SlotTran {
  Ref<BirdBase> birdOn;

  void OnClickSlot() {
    if (birdOn && birdOn->IsInSlot()) std::exchange(birdOn, {})->ComeToGadern();
  }
};

// The pair bar of a bird-pair level: a house with two places.
class SlotController : public Component {
 public:
  // Sends back every bird that has arrived.
  void OnClickSlot() {
    for (SlotTran& slot : slots) slot.OnClickSlot();
  }

  std::array<SlotTran, 2> slots;
};

}  // namespace pelmora
