/*
 * Turns level starts, wins and losses into values for the skill conditions, and moves the stored
 * skill index when one of them holds. The constructor builds the conditions, and Init must follow,
 * since without its copy of the segment's settings the controller counts as inactive. Conditions
 * are tested only at a level start, while wins and losses just feed or clear them. The one
 * exception is a win below the default skill, which puts the index straight back to the default.
 */
#include "services/skill/skill_user_controller.h"

#include <algorithm>

#include "engine/storage/assets.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/helper_lists.h"
#include "foundation/util/saturating.h"
#include "services/segments/segment_controller.h"
#include "services/skill/skill_conditions.h"

namespace pelmora {

// Derives from the segment's nested type so that the header can declare it without including the
// segment code.
struct SkillUserController::Config : SkillUserSegemntData::SkillUserConfig {};

SkillUserController::SkillUserController() : SkillUserController(Assets::ReadJson("data/skill_conditions.json")) {}

SkillUserController::SkillUserController(const Json& conditionList) {
  for (const Json& tuning : conditionList.Items()) conditions.push_back(MakeSkillCondition(tuning));
}

void SkillUserController::Init() {
  for (const auto& condition : conditions) condition->Init();
  config = std::make_shared<Config>(Config{*CurrentSegment().skillUserData.config});
  // A tie counts as "before", so that the last of equal priority is asked first.
  Helper::SelectionSortList(conditions, [](const auto& candidate, const auto& best) {
    return candidate->priovirty >= best->priovirty ? -1 : 1;
  });
}

bool SkillUserController::IsActive() const {
  return config && config->isActive && UseProfile::CurrentLevel() >= config->level_start;
}

// An empty table, or none yet, gives -1, which callers take as having no row.
int SkillUserController::LastRow() const { return config ? static_cast<int>(config->datas.size()) - 1 : -1; }

// An inactive system, or a stored index of 0 or less, goes back to the default of 5. While active,
// an index past the table is stored as the last row; while inactive it is only capped for this
// read, so with four rows the stored 5 stays and row 3 is returned.
SkillUserData SkillUserController::GetCurrentSkillData() const {
  if (!IsActive() || CurrentSkill() <= 0) SetCurrentSkill(kDefaultSkill);
  if (LastRow() < 0) return {.coNumber = 1, .coPercentCover = 1};
  if (IsActive() && CurrentSkill() > LastRow()) SetCurrentSkill(LastRow());
  return config->datas[std::min(CurrentSkill(), LastRow())];
}

void SkillUserController::OnLevelStart() {
  AddValueCondition(TypeCondition::TimeWaitingLevel, 1);
  CheckCurrentSkill();
}

void SkillUserController::OnLevelWon(bool usedBooster) {
  if (usedBooster) {
    EndCondition(TypeCondition::WinLevelNoUseItem);
  } else {
    AddValueCondition(TypeCondition::WinLevelNoUseItem, 1);
  }
  // Must come after the count above: when it raises the skill, it also clears this win's count,
  // unless that condition is marked isEndManual.
  CheckReDefaultCurrentSkill();
}

void SkillUserController::OnWinPaid(int stars) {
  AddValueCondition(TypeCondition::StarAfterPassLevel, stars);
  EndCondition(TypeCondition::LoseLevelWithTime);
  EndCondition(TypeCondition::NumberLoseLevel);
  EndCondition(TypeCondition::TimeWaitingLevel);
  LoseLevelWithTimeCondition::ThisRun().isLosed = false;
}

void SkillUserController::OnLevelLost() {
  EndCondition(TypeCondition::WinLevelNoUseItem);
  AddValueCondition(TypeCondition::NumberLoseLevel, 1);
  AddValueCondition(TypeCondition::LoseLevelWithTime, 1);
  LoseLevelWithTimeCondition::ThisRun().isLosed = true;
}

ConditionChangeSkill* SkillUserController::GetCondition(TypeCondition type) const {
  const auto found = std::ranges::find(conditions, type, &ConditionChangeSkill::typeCondition);
  return found == conditions.end() ? nullptr : found->get();
}

void SkillUserController::AddValueCondition(TypeCondition type, int64_t value) {
  ConditionChangeSkill* const condition = GetCondition(type);
  if (condition && IsActive()) condition->AddValue(value);
}

// Unlike adding, clearing is not held back while the system is inactive, so stale counts do not
// survive until it becomes active.
void SkillUserController::EndCondition(TypeCondition type) {
  if (ConditionChangeSkill* const condition = GetCondition(type)) condition->EndCondition();
}

void SkillUserController::CheckCurrentSkill() {
  if (!IsActive()) return;
  // The list is in order of priority, so only the first condition that holds has a say. Asking the
  // star condition also sets its typeChange, which must therefore be read afterwards.
  const auto holding = std::ranges::find_if(conditions, &ConditionChangeSkill::IsActiveCondition);
  if (holding == conditions.end()) return;

  if ((*holding)->typeChange == ConditionChangeSkill::TypeChange::Down) {
    // The floor is 1 because the stored index treats 0 as invalid and would jump back to the
    // default.
    SetCurrentSkill(std::max(SaturatingAdd(CurrentSkill(), -1), 1));
  } else {
    SetCurrentSkill(std::min(SaturatingAdd(CurrentSkill(), 1), LastRow()));
  }
  ResetAllCondition();
}

void SkillUserController::CheckReDefaultCurrentSkill() {
  if (CurrentSkill() >= kDefaultSkill) return;
  SetCurrentSkill(kDefaultSkill);
  ResetAllCondition();
}

void SkillUserController::ResetAllCondition() {
  for (const auto& condition : conditions) {
    if (!condition->isEndManual) condition->EndCondition();
  }
}

}  // namespace pelmora
