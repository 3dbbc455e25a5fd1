#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

// A feature that can be switched from afar.
struct FuncOnlineConfig {
  bool IsActive() const { return is_active; }

  int version = 0;
  int version_accept = 0;
  bool is_active = false;
  std::string time_start;
  std::string time_end;
  int level_unlock = 0;
  // Seconds between two automatic showings.
  int time_delay_show = 0;
  DateTime start_date;
  DateTime end_date;
  std::string str_start_date;
  std::string str_end_date;
  // The reward popup offers a video that multiplies the reward by `num_x_reward`.
  bool is_video_x_reward = false;
  int num_x_reward = 0;

  PELMORA_RECORD(version, version_accept, is_active, time_start, time_end, level_unlock, time_delay_show, start_date,
                 end_date, str_start_date, str_end_date, is_video_x_reward, num_x_reward)
};

// Rewards of which the player gets one.
struct RewardGroup {
  // Drawn by weight; none from an empty list.
  std::optional<RewardRandom> GetReward() const { return PickReward(rewardData); }

  std::vector<RewardRandom> rewardData;

  PELMORA_RECORD(rewardData)
};

// One draw from each group that is not empty.
std::vector<RewardRandom> DrawRewards(const std::vector<RewardGroup>& groups);

}  // namespace pelmora
