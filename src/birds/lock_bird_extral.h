#pragma once

#include "birds/bird_base.h"
#include "birds/extral_play_base.h"

namespace pelmora {

class Rig;

// A cage over one bird, which cannot be chosen while it is shut. Its key hangs on another bird; when that bird leaves
// in a pair, the key flies into the cage and opens it.
class LockBirdExtral : public HoldingExtral {
 public:
  struct Links {
    Link<Node> key;
    Link<Rig> skeGrade;
    Link<Node> posLock;
    Link<ExtralLayer> keyLayer;
    Link<ExtralLayer> cageLayer;
  };

  explicit LockBirdExtral(const Links& ui);

  void Init(const ExtralPlayData& entry, int index) override;
  void CheckExtralHandle(BirdBase& bird, StandingBase* stand, bool isFlyMatch3, bool isUseManget) override;
  void PlayAnimEnd() override;
  void ResetExtral() override;

  int idBirdHasKey = -1;
  Ref<BirdBase> birdHasKey;

 private:
  Routine Appear() override;
  void OnDestroy() override;

  const Ref<Node> key;
  const Ref<Rig> skeGrade;
  const Ref<Node> posLock;
  const Ref<ExtralLayer> keyLayer;
  const Ref<ExtralLayer> cageLayer;
};

}  // namespace pelmora
