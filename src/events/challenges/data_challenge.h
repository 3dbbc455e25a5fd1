#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/data/record.h"
#include "services/segments/challenge_type.h"

namespace pelmora {

// The stems of a challenge's preference keys. Each is followed by the name of its `ChallengeType`.
struct ChallengeString {
  static constexpr std::string_view CURRENT_NUM_ITEM = "current_num_item_";
  static constexpr std::string_view REMEMBER_CURRENT_NUM_ITEM = "remember_current_num_item_";
  static constexpr std::string_view CURRENT_INDEX_REWARD = "current_index_reward_";
  static constexpr std::string_view TIME_END_CHALLENGE = "time_end_challenge_";
};

// The saved progress of one challenge. The properties go straight to the preferences; the fields are a copy of them,
// made for the cloud record.
class DataChallenge {
 public:
  explicit DataChallenge(ChallengeType type = ChallengeType::WeeklyChallenge) : type(type) {}

  static DataChallenge GetData(ChallengeType type);
  static void SetData(ChallengeType type, const DataChallenge& record);

  // Collected this season.
  int CurrentNumItem() const;
  void SetCurrentNumItem(int value);
  // The next step to reach. One below zero is damaged, and starts the track again, so that its first step still pays.
  int CurrentIndexReward() const;
  void SetCurrentIndexReward(int value);
  // The count that the player last saw.
  int RememberCurrentNumItem() const;
  void SetRememberCurrentNumItem(int value);
  // A challenge that never ran ended yesterday.
  DateTime TimeEndChallenge() const;
  void SetTimeEndChallenge(DateTime value);

  int NumUnseenItems() const { return std::abs(CurrentNumItem() - RememberCurrentNumItem()); }
  void MarkItemsSeen() { SetRememberCurrentNumItem(CurrentNumItem()); }

  // Everything but the season's end.
  void ResetData();
  // Progress survives the change of day.
  void ResetDay() const {}

  int currentNumItemSync = 0;
  int currentIndexRewardSync = 0;
  int rememberCurrentNumItemSync = 0;
  int64_t timeEndChallengeSync = 0;

  PELMORA_RECORD(currentNumItemSync, currentIndexRewardSync, rememberCurrentNumItemSync, timeEndChallengeSync)

 private:
  std::string Key(std::string_view stem) const;

  ChallengeType type;
};

}  // namespace pelmora
