#pragma once

#include "events/race/member_race.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"

namespace pelmora {

// The player, as a member of the race.
class PlayerRace final : public MemberRace {
 public:
  PlayerRace() : MemberRace(kPlayerId) {}

  std::string NameMember() const override;
  std::string LinkFlag() const override;
  // Short of the goal the time is negative, so that the player leads every rival on the same level.
  void SetData() override;

  // The latest win that left the player at the goal.
  PELMORA_STORED(DateTime, TimeFinshRace, StringHelper::TIME_ME_FINISH_RACE_RACE_CHALLENGE);
};

}  // namespace pelmora
