#pragma once

#include <map>
#include <vector>

#include "events/challenges/challenge_controller.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

class TutorialFunController;
struct ItemData;

// The challenges' only view of a level: it books what a win would bring, and credits it when the level is won.
class ChallengeGameplayController : public Component {
 public:
  explicit ChallengeGameplayController(Node& parentItem) : parentItem(parentItem) {}

  // Credit.
  void Init() { GetItemChallengeWinLevel(); }
  void WinLevel() const;
  void AddScoreItem(ChallengeType type, int value);
  int GetScoreItem(ChallengeType type) const;
  // What a win would bring, as gifts.
  std::vector<RewardRandom> PendingItems() const;
  // Eggs count twice while their booster runs.
  static int FactorOf(ChallengeType type);

  // Collectibles. Only a bird-pair level makes any. Both give the number of them.
  int SpawnItems();
  int SettingItems();
  void StartTutChallenge() const;
  // None for the race.
  static Ref<TutorialFunController> TutorialOf(ChallengeType type);
  static const ItemData& CheckChallengeItemData(ChallengeType type);

  // All but the last.
  template <class T>
  static std::vector<T> CreateListTut(const std::vector<T>& list) {
    return list.empty() ? list : std::vector<T>(list.begin(), list.end() - 1);
  }

 private:
  void GetItemChallengeWinLevel();
  void CheckItemAppearDone(ChallengeType type, const Action& actionDone) const;

  ChallengeController::CollectiblesByType itemsChallenge;
  Ref<Node> parentItem;
  std::map<ChallengeType, int> scoreItems;
  std::map<ChallengeType, int> numItemAppearDoneDict;
  int itemCount = 0;
};

}  // namespace pelmora
