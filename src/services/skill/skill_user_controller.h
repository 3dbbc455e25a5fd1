#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"
#include "services/skill/condition_change_skill.h"

namespace pelmora {

struct SkillUserData;

// Follows how well the player does, and moves a stored index up and down the segment's table of difficulty rows.
class SkillUserController : public Component {
 public:
  using TypeCondition = ConditionChangeSkill::TypeCondition;

  static constexpr int kDefaultSkill = 5;

  PELMORA_STORED(int, CurrentSkill, StringHelper::CURRENT_SKILL_USER, kDefaultSkill);

  // With the conditions of data/skill_conditions.json, or with those given in the same form.
  SkillUserController();
  explicit SkillUserController(const Json& conditionList);

  // Takes the segment's skill section as it is now, and keeps it for the run.
  void Init();
  bool IsActive() const;
  // Brings the stored index into the table first.
  SkillUserData GetCurrentSkillData() const;

  // The four moments that the conditions watch, in tile and bird levels alike.
  void OnLevelStart();
  void OnLevelWon(bool usedBooster);
  void OnWinPaid(int stars);
  void OnLevelLost();

  // The steps of which those are made.
  void AddValueCondition(TypeCondition type, int64_t value);
  ConditionChangeSkill* GetCondition(TypeCondition type) const;
  void CheckCurrentSkill();
  void CheckReDefaultCurrentSkill();
  void ResetAllCondition();

 private:
  struct Config;

  void EndCondition(TypeCondition type);
  int LastRow() const;

  std::vector<std::unique_ptr<ConditionChangeSkill>> conditions;
  std::shared_ptr<const Config> config;
};

}  // namespace pelmora
