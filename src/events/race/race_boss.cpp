/*
 * Stores a rival's name, flag and timeline as text under keys that end in its id. StartEvent draws
 * and saves a timeline, and InitStateDataBoss parses it and sets the level for the given race
 * time. Until a timeline has been parsed, the level reads as 0 and SetData changes nothing.
 */
#include "events/race/race_boss.h"

#include <fmt/format.h>

#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"

namespace pelmora {
namespace {

Stored<std::string> TextOf(std::string_view stem, int id) { return Stored<std::string>(fmt::format("{}{}", stem, id)); }

}  // namespace

std::string RaceBoss::NameMember() const { return TextOf(StringHelper::NAME_BOSS, ID).Get(); }
void RaceBoss::SetNameMember(const std::string& value) { TextOf(StringHelper::NAME_BOSS, ID).Set(value); }
std::string RaceBoss::LinkFlag() const { return TextOf(StringHelper::LINK_FLAG_BOSS, ID).Get(); }
void RaceBoss::SetLinkFlag(const std::string& value) { TextOf(StringHelper::LINK_FLAG_BOSS, ID).Set(value); }
std::string RaceBoss::ProgessRaceSave() const { return TextOf(StringHelper::PROGESS_BOSS_RACE_CHALLENGE, ID).Get(); }
void RaceBoss::SetProgessRaceSave(const std::string& value) {
  TextOf(StringHelper::PROGESS_BOSS_RACE_CHALLENGE, ID).Set(value);
}

void RaceBoss::StartEvent(RaceBossModelData& model) {
  // Comes before the save, because it empties the stored timeline.
  ResetData();
  model.SetTotalTimePassEvent();
  // The model belongs to the table and may be drawn for another rival next, so this rival keeps
  // its own copy as text.
  SetProgessRaceSave(model.ToJsonProgess());
}

void RaceBoss::InitStateDataBoss(double raceTime) {
  const std::string text = ProgessRaceSave();
  if (text.empty()) return;
  progessPlay = FromJsonText<ProgessRaceBossData>(text);
  SetCurrentLevelPass(GetCurrentLevelBoss(raceTime));
  // A rival remembered at 12 that is now at 15 keeps the 12, and the difference is what the
  // screens have to show.
  if (!IsAtGoal()) SetRememberCurrentLevelPass(CurrentLevelPass());
  SetData();
}

void RaceBoss::SetData() {
  if (progessPlay) totalTimeFinishRace = progessPlay->totalTimePassEvent;
}

void RaceBoss::ResetData() {
  MemberRace::ResetData();
  SetProgessRaceSave("");
}

}  // namespace pelmora
