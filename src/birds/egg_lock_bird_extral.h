#pragma once

#include <string>
#include <vector>

#include "birds/bird_base.h"
#include "birds/extral_play_base.h"

namespace pelmora {

class Image;
class Rig;

// An egg that hides one bird, which cannot be chosen until it hatches. A hammer hangs on another bird: a pair of the
// hammer's kind solves the egg, and once the hammer's own bird has been paired the hammer flies over and breaks it.
class EggLockBirdExtral : public HoldingExtral {
 public:
  struct Links {
    Link<Node> hammer;
    Link<Image> hammerImg;
    // One picture per skin, as the level's skin value counts them.
    std::vector<std::string> hammerIcon;
    Link<Rig> skeEgg;
    Link<Node> posLock;
    Link<Node> fxEggDestroy;
    Link<ExtralLayer> eggExtralLayer;
    Link<ExtralLayer> hammerLayer;
  };

  explicit EggLockBirdExtral(const Links& ui);

  void Init(const ExtralPlayData& entry, int index) override;
  void CheckExtralHandle(BirdBase& bird, StandingBase* stand, bool isFlyMatch3, bool isUseManget) override;
  void PlayAnimEnd() override;
  void ResetExtral() override;

  // The kind whose pair solves the egg.
  int idBirdHasKey = -1;
  Ref<BirdBase> birdHasKey;
  // The held bird's own kind while the egg hides it.
  int remeberIDBirdParent = -1;
  // What a hidden bird's kind reads, so that no kind compares equal to it.
  static constexpr int kHiddenKind = -100;

 private:
  Routine Appear() override;
  Routine HideHammerLater();
  void Break();
  void OnDestroy() override;

  const Ref<Node> hammer;
  const Ref<Image> hammerImg;
  const std::vector<std::string> hammerIcon;
  const Ref<Rig> skeEgg;
  const Ref<Node> posLock;
  const Ref<Node> fxEggDestroy;
  const Ref<ExtralLayer> eggExtralLayer;
  const Ref<ExtralLayer> hammerLayer;
};

}  // namespace pelmora
