#pragma once

#include <string>
#include <vector>

#include "engine/data/record.h"

namespace pelmora {

struct ProgessRaceBoss {
  int level = 0;
  // The race time at which the level is reached, in seconds.
  float timer = 0;

  PELMORA_RECORD(level, timer)
};

// A rival's whole race, drawn in advance.
struct ProgessRaceBossData {
  int LevelAt(double time) const;

  std::vector<ProgessRaceBoss> data;
  float totalTimePassEvent = 0;

  PELMORA_RECORD(data, totalTimePassEvent)
};

// How one kind of rival plays.
struct RaceBossModelData {
  // Draws a new timeline into `progessPlay`.
  void SetTotalTimePassEvent();
  // Draws the seconds that one level takes, with all its attempts.
  float GetTotalTimePlayLevel() const;
  std::string ToJsonProgess() const { return ToJsonText(progessPlay); }
  // Logs how long it takes on average, for whoever tunes the table.
  void Test(int tier, int index);

  // Its weight within its tier.
  float percentSpawn = 0;
  // The range of its speed: an attempt takes 450 seconds divided by that.
  float minChoseTime = 1;
  float maxChoseTime = 1;
  // Attempts at one level; the upper bound is never reached.
  int minNumPlayLevel = 1;
  int maxNumPlayLevel = 1;
  // Percent.
  int winRate = 0;
  // The seconds of a break, and the percentage of levels that have one.
  float timeOffline = 0;
  float percentOffline = 0;

  float totalTimePassEvent = 0;
  ProgessRaceBossData progessPlay;

  PELMORA_RECORD(percentSpawn, minChoseTime, maxChoseTime, minNumPlayLevel, maxNumPlayLevel, winRate, timeOffline,
                 percentOffline)
};

struct TierRaceBoss {
  int tier = 0;
  std::vector<RaceBossModelData> data;

  PELMORA_RECORD(tier, data)
};

// The kinds of rival, from the slowest tier to the fastest.
struct RaceBossData {
  static RaceBossData Load();

  // One model of a tier, by weight. Tiers count from 1.
  RaceBossModelData& GetDataTier(int tier);
  void Test();

  std::vector<TierRaceBoss> bossData;

  PELMORA_RECORD(bossData)
};

}  // namespace pelmora
