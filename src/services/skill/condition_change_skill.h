#pragma once

#include <cstdint>

#include "engine/data/enum_names.h"
#include "engine/data/json.h"

namespace pelmora {

// Something about how the player has been doing that, when it holds, moves the skill level by one step.
class ConditionChangeSkill {
 public:
  enum class TypeChange { Up, Down };
  PELMORA_NESTED_ENUM(TypeCondition, StarAfterPassLevel, WinLevelNoUseItem, NumberLoseLevel, TimeWaitingLevel,
                      LoseLevelWithTime);

  ConditionChangeSkill(TypeCondition typeCondition, const Json& tuning)
      : typeCondition(typeCondition),
        priovirty(tuning["priovirty"].AsInt()),
        isEndManual(tuning["isEndManual"].AsBool()) {}
  virtual ~ConditionChangeSkill() = default;

  virtual void Init() {}
  virtual void AddValue(int64_t value) = 0;
  virtual bool IsActiveCondition() = 0;
  // Starts counting afresh.
  virtual void EndCondition() = 0;

  TypeChange typeChange = TypeChange::Up;
  const TypeCondition typeCondition;
  // Higher is asked first.
  const int priovirty;
  // Such a condition goes on counting through a change of skill.
  const bool isEndManual;
};

}  // namespace pelmora
