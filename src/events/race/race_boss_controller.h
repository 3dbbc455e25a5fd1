#pragma once

#include <array>
#include <vector>

#include "events/race/race_boss.h"

namespace pelmora {

// The three rivals, and the table from which they are drawn.
class RaceBossController {
 public:
  void Init() { data = RaceBossData::Load(); }

  // One tier for each rival.
  void SetUpBoss(const std::vector<int>& tiers) {
    for (size_t i = 0; i < bossAI.size(); ++i) bossAI[i].StartEvent(data.GetDataTier(tiers.at(i)));
  }
  void InitStateDataBoss(double raceTime) {
    for (RaceBoss& boss : bossAI) boss.InitStateDataBoss(raceTime);
  }
  void ResetBoss() {
    for (RaceBoss& boss : bossAI) boss.ResetData();
  }

  std::array<RaceBoss, kRivalCount> bossAI{RaceBoss(1), RaceBoss(2), RaceBoss(3)};

 private:
  RaceBossData data;
};

}  // namespace pelmora
