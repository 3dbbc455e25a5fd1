/*
 * Draws a rival's whole race in advance. A model is picked from a tier by weight, then a random
 * time for each level, with a break on some, is added up into a timeline that LevelAt reads during
 * the race. The model holds only its latest timeline, so a caller must save it before the next
 * draw.
 */
#include "events/race/race_boss_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "events/race/member_race.h"
#include "foundation/util/helper_lists.h"

namespace pelmora {
namespace {

constexpr float kAttemptTimeAtSpeedOne = 450;
constexpr int kPercent = 100;

}  // namespace

int ProgessRaceBossData::LevelAt(double time) const {
  // Searches from the end, as the timers rise with the levels. With levels 1 and 2 at 300 and 700
  // seconds, a time of 500 gives 1 and a time of 200 gives 0.
  const auto reached = std::find_if(data.rbegin(), data.rend(), [=](const auto& step) { return step.timer <= time; });
  return reached == data.rend() ? 0 : reached->level;
}

void RaceBossModelData::SetTotalTimePassEvent() {
  // Halves go to the even neighbour.
  const int breaks = static_cast<int>(std::nearbyint(percentOffline / kPercent * (NumLevelPassToWinEvent - 1)));
  std::array<int, NumLevelPassToWinEvent> order{};
  std::iota(order.begin(), order.end(), 0);
  Helper::DisruptiveListObject(order);

  progessPlay = {};
  float total = 0;
  for (int i = 0; i < NumLevelPassToWinEvent; ++i) {
    total += GetTotalTimePlayLevel();
    // The first entries of the order name the levels with a break, so their number is exact: 50
    // percent gives 7.
    if (std::ranges::find(order, i) - order.begin() < breaks) total += timeOffline;
    progessPlay.data.push_back({.level = i + 1, .timer = total});
  }
  totalTimePassEvent = progessPlay.totalTimePassEvent = total;
}

float RaceBossModelData::GetTotalTimePlayLevel() const {
  // One speed holds for all attempts at the level; a speed of 1.5 makes each last 300 seconds.
  const float attempt = kAttemptTimeAtSpeedOne / Random::Range(minChoseTime, maxChoseTime);
  // Each lost draw adds an attempt. With bounds of 1 and 4 this stops at 2, which makes 3 attempts
  // in all.
  int extra = 0;
  while (minNumPlayLevel + extra + 1 < maxNumPlayLevel && Random::Range(1, kPercent + 1) > winRate) ++extra;
  return attempt * static_cast<float>(minNumPlayLevel) + attempt * static_cast<float>(extra);
}

// Every draw replaces the model's timeline, but a race under way reads its own saved copy.
void RaceBossModelData::Test(int tier, int index) {
  constexpr int kDraws = 1000;
  constexpr double kSecondsPerMinute = 60;
  double sum = 0;
  for (int i = 0; i < kDraws; ++i) {
    SetTotalTimePassEvent();
    sum += totalTimePassEvent;
  }
  Log::Debug("tier: {} id: {} TB Time: {}", tier, index, sum / kDraws / kSecondsPerMinute);
}

RaceBossData RaceBossData::Load() { return FromJson<RaceBossData>(Assets::ReadJson("data/race_rivals.json")); }

RaceBossModelData& RaceBossData::GetDataTier(int tier) {
  // Tier 1 is entry 0, and so is anything lower; a tier past the end throws.
  std::vector<RaceBossModelData>& models = bossData.at(std::max(0, tier - 1)).data;
  float total = 0;
  for (const RaceBossModelData& model : models) total += model.percentSpawn;

  const float pick = Random::Range(0.0f, total);
  float sum = 0;
  for (RaceBossModelData& model : models) {
    sum += model.percentSpawn;
    // The weights need not add up to 100. With weights 1 and 3, a pick of 0.5 takes the first
    // model and 2 the second. The strict comparison keeps a model of weight 0 from being picked.
    if (sum > pick) return model;
  }
  return bossData.front().data.at(0);
}

void RaceBossData::Test() {
  for (TierRaceBoss& entry : bossData) {
    for (int index = 0; RaceBossModelData & model : entry.data) model.Test(entry.tier, index++);
  }
}

}  // namespace pelmora
