/*
 * Takes the player's name and flag from the profile, and works out the race time from two stored
 * dates. The time is a snapshot, so SetData must run again after the player reaches the goal.
 */
#include "events/race/player_race.h"

#include "events/race/race_space_challenge.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/time_manager.h"

namespace pelmora {

std::string PlayerRace::NameMember() const { return UseProfile::NamePlayer(); }
std::string PlayerRace::LinkFlag() const { return UseProfile::FlagLink(); }

void PlayerRace::SetData() {
  totalTimeFinishRace =
      IsAtGoal() ? static_cast<float>(TimeManager::CaculateTime(RaceSpaceChallenge::TimeStartRace(), TimeFinshRace()))
                 : -1;
}

}  // namespace pelmora
