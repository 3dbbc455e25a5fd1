#pragma once

#include <string>

#include "platform/backend/backend.h"

namespace pelmora {

// One row of a leaderboard. Everything in it was written by another player: show it as plain text.
struct PlayFabLeaderboardMember {
  PlayFabLeaderboardMember() = default;
  explicit PlayFabLeaderboardMember(const LeaderboardEntry& entry)
      : position(entry.position),
        name(entry.displayName),
        statistic(std::to_string(entry.value)),
        id(entry.playerId),
        linkAvatar(entry.avatarUrl),
        countryCode(entry.countryCode) {}

  // 0 for the first place.
  int position = 0;
  std::string name;
  std::string statistic;
  std::string id;
  std::string linkAvatar;
  std::string countryCode;
};

}  // namespace pelmora
