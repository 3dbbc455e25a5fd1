/*
 * Counts wins, losses and stars, or times a wait, in saved values, to tell when the player's skill
 * level should move. Each condition is fed through AddValue, asked through IsActiveCondition and
 * cleared by EndCondition. The counted kinds compare a running count with a threshold, while the
 * timed kinds keep the first event's moment and compare the time since then with a delay.
 * MakeSkillCondition builds the right kind from one entry of the tuning.
 */
#include "services/skill/skill_conditions.h"

#include <stdexcept>

#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/saturating.h"
#include "foundation/util/time_manager.h"

namespace pelmora {
namespace {

// Any count or marker of 0 or less means "not started"; saves hold these two.
constexpr int kNotStarted = -1000;
constexpr int kStarWinsEnded = -10000;

// These five are fallbacks for tuning entries that give no levelCheck or timeDelay of their own.
constexpr int kWinsWithoutBooster = 2;
constexpr int kLosses = 3;
constexpr int kWinsToJudgeStars = 3;
constexpr int64_t kWaitingDelay = 36 * TimeManager::kSecondsPerHour;
constexpr int64_t kLossDelay = 12 * TimeManager::kSecondsPerHour;

}  // namespace

CountedCondition::CountedCondition(TypeCondition type, const Json& tuning, std::string_view countKey,
                                   int defaultLevelCheck)
    : ConditionChangeSkill(type, tuning),
      count(countKey, kNotStarted, Versioning::Uncounted),
      levelCheck(tuning["levelCheck"].AsInt(defaultLevelCheck)) {}

// A count that has not started is lifted to 0 before the step, so from -1000 the first event gives
// 1, not -999, and a threshold of 3 is met at the third event. The value passed in is ignored.
void CountedCondition::AddValue(int64_t) { count.Set(SaturatingAdd(std::max(count.Get(), 0), 1)); }

void CountedCondition::EndCondition() { count.Set(kNotStarted); }

WinLevelNoUseItemCondition::WinLevelNoUseItemCondition(const Json& tuning)
    : CountedCondition(TypeCondition::WinLevelNoUseItem, tuning,
                       "level_start_check__WinLevelNoUseItemCondition_skill_system", kWinsWithoutBooster) {}

NumberLoseLevelCondition::NumberLoseLevelCondition(const Json& tuning)
    : CountedCondition(TypeCondition::NumberLoseLevel, tuning,
                       "level_start_check__NumberLoseLevelCondition_skill_system", kLosses) {}

StarAfterPassLevelCondition::StarAfterPassLevelCondition(const Json& tuning)
    : CountedCondition(TypeCondition::StarAfterPassLevel, tuning,
                       "level_start_check_StarAfterPassLevelCondition_skill_system", kWinsToJudgeStars),
      starSum("num_star_claimed_StarAfterPassLevelCondition_skill_system", 0, Versioning::Uncounted),
      rangeUpSkill(tuning["rangeUpSkill"]),
      rangeDownSkill(tuning["rangeDownSkill"]) {}

void StarAfterPassLevelCondition::AddValue(int64_t stars) {
  CountedCondition::AddValue(stars);
  starSum.Set(SaturatingAdd(starSum.Get(), static_cast<int>(stars)));
}

// With enough wins but a sum in neither range, nothing is cleared and the next win adds to the
// same sum. If up were 8 to 9 and down 0 to 4, wins of 2, 2 and 2 stars give 6 and no change, and
// a fourth of 2 gives 8 and a step up. Where the ranges overlap, up wins.
bool StarAfterPassLevelCondition::IsActiveCondition() {
  if (!CountedCondition::IsActiveCondition()) return false;
  const int stars = starSum.Get();
  if (!rangeUpSkill.Holds(stars) && !rangeDownSkill.Holds(stars)) return false;
  typeChange = rangeUpSkill.Holds(stars) ? TypeChange::Up : TypeChange::Down;
  return true;
}

// Sum and count must be cleared together, or old stars would be judged with the next wins.
void StarAfterPassLevelCondition::EndCondition() {
  starSum.Set(0);
  count.Set(kStarWinsEnded);
}

TimedCondition::TimedCondition(TypeCondition type, const Json& tuning, std::string_view markerKey,
                               std::string_view timeKey, int64_t defaultDelay)
    : ConditionChangeSkill(type, tuning),
      marker(markerKey, kNotStarted, Versioning::Uncounted),
      since(timeKey),
      timeDelay(tuning["timeDelay"].AsInt64(defaultDelay)) {}

// Only the first event after a clear starts the clock. Later ones leave it alone, so repeated
// losses or restarts cannot put off the moment when the delay is over.
void TimedCondition::AddValue(int64_t) {
  if (marker.Get() > 0) return;
  marker.Set(UseProfile::CurrentLevel());
  since.Set(Clock::Now());
}

bool TimedCondition::IsActiveCondition() {
  return marker.Get() > 0 && TimeManager::CaculateTime(since.Get(), Clock::Now()) >= timeDelay;
}

void TimedCondition::EndCondition() {
  marker.Set(kNotStarted);
  since.Set(Clock::Now());
}

TimeWaitingLevelCondition::TimeWaitingLevelCondition(const Json& tuning)
    : TimedCondition(TypeCondition::TimeWaitingLevel, tuning, "level_waiting_TimeWaitingLevelCondition_skill_system",
                     "time_waiting_level_TimeWaitingLevelCondition_skill_system", kWaitingDelay) {}

LoseLevelWithTimeCondition::LoseLevelWithTimeCondition(const Json& tuning)
    : TimedCondition(TypeCondition::LoseLevelWithTime, tuning,
                     "level_start_check_LoseLevelWithTimeCondition_skill_system",
                     "last_time_lose_level_LoseLevelWithTimeCondition_skill_system", kLossDelay) {}

std::unique_ptr<ConditionChangeSkill> MakeSkillCondition(const Json& tuning) {
  using TypeCondition = ConditionChangeSkill::TypeCondition;
  const std::string name = tuning["typeCondition"].AsString();
  if (const std::optional<TypeCondition> type = ParseEnum<TypeCondition>(name)) {
    switch (*type) {
      case TypeCondition::StarAfterPassLevel: return std::make_unique<StarAfterPassLevelCondition>(tuning);
      case TypeCondition::WinLevelNoUseItem: return std::make_unique<WinLevelNoUseItemCondition>(tuning);
      case TypeCondition::NumberLoseLevel: return std::make_unique<NumberLoseLevelCondition>(tuning);
      case TypeCondition::TimeWaitingLevel: return std::make_unique<TimeWaitingLevelCondition>(tuning);
      case TypeCondition::LoseLevelWithTime: return std::make_unique<LoseLevelWithTimeCondition>(tuning);
    }
  }
  // A name that ParseEnum does not know ends here, so a misspelt tuning entry stops the load
  // instead of being skipped.
  throw std::invalid_argument("no skill condition is called " + name);
}

}  // namespace pelmora
