#pragma once

#include <memory>
#include <string_view>

#include "engine/system/run_records.h"
#include "foundation/profile/stored.h"
#include "services/skill/condition_change_skill.h"

namespace pelmora {

// A condition that holds once something has happened `levelCheck` times.
class CountedCondition : public ConditionChangeSkill {
 public:
  void AddValue(int64_t value) override;
  bool IsActiveCondition() override { return count.Get() >= levelCheck; }
  void EndCondition() override;

 protected:
  CountedCondition(TypeCondition type, const Json& tuning, std::string_view countKey, int defaultLevelCheck);

  const Stored<int> count;

 private:
  int levelCheck;
};

// Wins in a row without a booster.
class WinLevelNoUseItemCondition : public CountedCondition {
 public:
  explicit WinLevelNoUseItemCondition(const Json& tuning);
  void Init() override { typeChange = TypeChange::Up; }
};

// Losses in a row.
class NumberLoseLevelCondition : public CountedCondition {
 public:
  explicit NumberLoseLevelCondition(const Json& tuning);
  void Init() override { typeChange = TypeChange::Down; }
};

// The stars of the last few wins: many move the skill up, few move it down.
class StarAfterPassLevelCondition : public CountedCondition {
 public:
  explicit StarAfterPassLevelCondition(const Json& tuning);
  void AddValue(int64_t stars) override;
  bool IsActiveCondition() override;
  void EndCondition() override;

 private:
  // Both ends count.
  struct Range {
    explicit Range(const Json& json) : min(json["min"].AsInt()), max(json["max"].AsInt()) {}
    bool Holds(int value) const { return value >= min && value <= max; }

    int min;
    int max;
  };

  const Stored<int> starSum;
  Range rangeUpSkill;
  Range rangeDownSkill;
};

// A condition that eases the game once `timeDelay` seconds have passed since something first happened.
class TimedCondition : public ConditionChangeSkill {
 public:
  void Init() override { typeChange = TypeChange::Down; }
  void AddValue(int64_t value) override;
  bool IsActiveCondition() override;
  void EndCondition() override;

 protected:
  TimedCondition(TypeCondition type, const Json& tuning, std::string_view markerKey, std::string_view timeKey,
                 int64_t defaultDelay);

 private:
  // The level at which the clock was started; 0 or less while it is not running.
  const Stored<int> marker;
  const Stored<DateTime> since;
  int64_t timeDelay;
};

// A long time on one level.
class TimeWaitingLevelCondition : public TimedCondition {
 public:
  explicit TimeWaitingLevelCondition(const Json& tuning);
};

// A long time since the first loss, with a loss in this run as well.
class LoseLevelWithTimeCondition : public TimedCondition {
 public:
  struct Run {
    bool isLosed = false;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  explicit LoseLevelWithTimeCondition(const Json& tuning);
  bool IsActiveCondition() override { return ThisRun().isLosed && TimedCondition::IsActiveCondition(); }
};

// The condition that an entry of data/skill_conditions.json describes. Throws at a kind that does not exist.
std::unique_ptr<ConditionChangeSkill> MakeSkillCondition(const Json& tuning);

}  // namespace pelmora
