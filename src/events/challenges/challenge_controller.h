#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/run_records.h"
#include "foundation/profile/gift_type.h"
#include "services/segments/challenge_type.h"

namespace pelmora {

class ChallengeBase;
class ItemChallenge;

// Holds the live events, one of each type, and passes every life-cycle call on to them in order.
class ChallengeController : public Component {
 public:
  using CollectiblesByType = std::map<ChallengeType, std::vector<Ref<ItemChallenge>>>;

  // The root's.
  static ChallengeController& Get();
  struct Run {
    // The root's one, which the composition root names.
    Ref<ChallengeController> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
  static GiftType GetGiftTypeItemChallenge(ChallengeType type);

  void Init() const;
  void InitHome() const;
  void InitStateHome() const;
  void OnLeftHome() const;
  void ResetDay() const;

  // None for a type that is not in the list.
  Ref<ChallengeBase> GetChallenges(ChallengeType type) const;
  CollectiblesByType SpawnChallengeGamePlay(Node& parentItem) const;
  virtual void AddItem(ChallengeType type, int amount);
  // A winner is sent home to collect it.
  bool IsHasChallengeReward() const;

  // The loading scene's view fills this.
  std::vector<Ref<ChallengeBase>> lstChallenges;
};

}  // namespace pelmora
