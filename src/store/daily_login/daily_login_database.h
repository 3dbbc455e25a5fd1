#pragma once

#include <vector>

#include "foundation/profile/reward_random.h"

namespace pelmora {

// One day of the login calendar.
struct DailyLoginItem {
  int id = 0;
  // A day without a chest gives only the first.
  std::vector<RewardRandom> rewards;
  bool isChest = false;

  PELMORA_RECORD(id, rewards, isChest)
};

// The calendar's table, from data/daily_login.json.
struct DailyLoginDatabase {
  static const DailyLoginDatabase& Shipped();

  std::vector<DailyLoginItem> rewardDays;

  PELMORA_RECORD(rewardDays)
};

}  // namespace pelmora
