#pragma once

#include <string>
#include <vector>

#include "birds/bird_base.h"
#include "birds/extral_play_base.h"

namespace pelmora {

class Rig;

// The stand's picture and its row of locks, which sit evenly along a line between two ends.
class PrisonLockStand : public Component {
 public:
  struct Links {
    Link<Node> body;
    Link<Rig> skeGrade;
    Link<Node> parentLock;
    Link<Node> posLeftLock;
    Link<Node> posRightLock;
  };

  explicit PrisonLockStand(const Links& ui);

  void Init() {}
  // Does nothing at all, nor calls back, when the stand's rig has no clips.
  virtual void PlayAnim(std::string_view nameAnim, bool isLoop, Action actionDone = {});
  // The point `index` of `maxLock` along the row, at index / (maxLock + 1) of the way from its left end.
  Vec2 GetPosLock(int index, int maxLock) const;

  const Ref<Node> body;
  const Ref<Rig> skeGrade;
  const Ref<Node> parentLock;
  const Ref<Node> posLeftLock;
  const Ref<Node> posRightLock;
};

// A stand that holds one bird behind a row of locks, one per key. Each key hangs on its own key bird; a pair made with
// a key bird sends its key into its lock, and once the last lock has opened the held bird is free.
class LockStandExtral : public HoldingExtral {
 public:
  // The keys that one stand can take: a lock skin and a key look for each.
  static constexpr int kMostKeys = bird_rules::kMostStandKeys;

  struct KeyElement {
    int id = -1;
    Ref<Node> key;
    Ref<BirdBase> birdHasKey;
    Ref<Rig> lockObj;
    bool isClear = false;
  };

  struct Links {
    // Template paths: key a is made from entry a - 1.
    std::vector<std::string> keysTemplate;
    std::string locksTemplate;
    Link<PrisonLockStand> currentPrison;
    Link<ExtralLayer> cageLayer;
  };

  explicit LockStandExtral(const Links& ui);

  void Init(const ExtralPlayData& entry, int index) override;
  void CheckExtralHandle(BirdBase& bird, StandingBase* stand, bool isFlyMatch3, bool isUseManget) override;
  void PlayAnimEnd() override;
  void ResetExtral() override;

  // Waits for the deciding pair's merge, then sends the key to its lock.
  Routine ExtralHandle(KeyElement& keyElement, Ref<BirdBase> bird, bool isEnd);
  void FlyKey(KeyElement& keyElement, bool isEnd);

  const std::vector<KeyElement>& KeyElements() const { return keyElements; }
  int TotalLocked() const { return totalLocked; }
  int NumLocked() const { return numLocked; }
  const Ref<BirdBase>& FinalBirdHasKey() const { return finalBirdHasKey; }
  PrisonLockStand& Prison() const { return *currentPrison; }

 private:
  Routine Appear() override;
  void ShowKey(KeyElement& element, int k, int keys);
  void KeyGrown(int k);
  void KeyArrived(int k);
  void PlaySound(const std::string& clip, AudioSource& source);
  void OnDestroy() override;

  const std::vector<std::string> keysTemplate;
  const std::string locksTemplate;
  std::vector<KeyElement> keyElements;
  int totalLocked = 0;
  int numLocked = 0;
  int arrivedKeys = 0;
  Ref<BirdBase> finalBirdHasKey;
  const Ref<PrisonLockStand> currentPrison;
  const Ref<ExtralLayer> cageLayer;
};

}  // namespace pelmora
