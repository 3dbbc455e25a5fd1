#pragma once

#include <string>
#include <vector>

#include "events/ranking/play_fab_leaderboard_member.h"

namespace pelmora {

// The backend's leaderboards, as the ranking and the race read them. The account, a row above, keeps the login and
// names these.
struct Leaderboards {
  using Rows = std::vector<PlayFabLeaderboardMember>;
  using OnRows = Callback<const Rows&>;

  static constexpr const char* kIQStatistic = "IQ_Ranking";

  bool (*isLoggedIn)() = nullptr;
  // Logs in first when it must. A failure is only logged.
  void (*uploadIQScore)(int value, Action onDone) = nullptr;
  void (*getTop)(const std::string& statistic, int first, int last, OnRows onRows, Backend::OnError onFail) = nullptr;
  // The rows around the player, without avatar or country. Only the second tells of a failure.
  void (*getAroundPlayer)(const std::string& statistic, int count, OnRows onRows) = nullptr;
  void (*getAroundPlayerOrFail)(const std::string& statistic, int count, OnRows onRows, Action onFail) = nullptr;

  // Defined in the account's row.
  static const Leaderboards& Get();
};

}  // namespace pelmora
