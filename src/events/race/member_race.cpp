/*
 * Gives each member its own preference keys and passes every read and write of its progress
 * through them, so no copy here can go stale. Members with the same id would share their progress.
 */
#include "events/race/member_race.h"

#include <fmt/format.h>

#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"

namespace pelmora {

MemberRace::MemberRace(int id) : ID(id), isMe(id == kPlayerId) {
  if (isMe) {
    levelKey = StringHelper::CURRENT_LEVEL_PASS_ME;
    rememberKey = StringHelper::REMEMBER_CURRENT_LEVEL_PASS_ME;
    // The player and the rivals share this stem; the ending, "me" or the id, keeps them apart.
    finishedKey = fmt::format("{}me", StringHelper::IS_FINISHED_RACE);
  } else {
    levelKey = fmt::format("{}{}", StringHelper::CURRENT_LEVEL_PASS_BOSS, id);
    rememberKey = fmt::format("{}{}", StringHelper::REMEMBER_CURRENT_LEVEL_PASS_BOSS, id);
    finishedKey = fmt::format("{}{}", StringHelper::IS_FINISHED_RACE, id);
  }
}

int MemberRace::CurrentLevelPass() const { return Stored<int>(levelKey).Get(); }
void MemberRace::SetCurrentLevelPass(int value) { Stored<int>(levelKey).Set(value); }
int MemberRace::RememberCurrentLevelPass() const { return Stored<int>(rememberKey).Get(); }
void MemberRace::SetRememberCurrentLevelPass(int value) { Stored<int>(rememberKey).Set(value); }
bool MemberRace::IsFinished() const { return Stored<bool>(finishedKey).Get(); }
void MemberRace::SetIsFinished(bool value) { Stored<bool>(finishedKey).Set(value); }

// Clears what is stored. The finish time in memory stays until SetData next changes it.
void MemberRace::ResetData() {
  SetIsFinished(false);
  SetCurrentLevelPass(0);
  SetRememberCurrentLevelPass(0);
}

}  // namespace pelmora
