#pragma once

#include <string>
#include <vector>

#include "birds/bird_base.h"
#include "birds/extral_play_base.h"

namespace pelmora {

class Rig;

// Birds asleep on their perches, which cannot be chosen, and an alarm clock on another bird. A pair of the clock's
// kind solves it; once the clock's own bird has been paired the clock rings and each sleeper wakes.
class SleepBirdExtral : public HoldingExtral {
 public:
  struct Links {
    // The obstacle's own node is the clock; `body` shows it.
    Link<Node> body;
    Link<Rig> clockSke;
    // The sleep marker, copied once per sleeper.
    std::string zSleepTemplate;
    Link<ExtralLayer> clockLayer;
  };

  explicit SleepBirdExtral(const Links& ui);

  void Init(const ExtralPlayData& entry, int index) override;
  void CheckExtralHandle(BirdBase& bird, StandingBase* stand, bool isFlyMatch3, bool isUseManget) override;
  void PlayAnimEnd() override;
  void ResetExtral() override;

  int idBirdHasClock = -1;
  Ref<BirdBase> birdHasClock;
  std::vector<Ref<BirdBase>> birdsSleep;
  std::vector<Ref<Node>> ZsleepLst;

 private:
  Routine Appear() override;
  Routine PutAwayLater();
  void Ring();

  const Ref<Node> body;
  const Ref<Rig> clockSke;
  const std::string zSleepTemplate;
  const Ref<ExtralLayer> clockLayer;
};

}  // namespace pelmora
