#pragma once

#include <string>
#include <vector>

#include "engine/system/run_records.h"
#include "events/ranking/play_fab_leaderboard_member.h"

namespace pelmora {

// The backend's leaderboards, as the ranking and the race read them. The account, a row above, keeps the login.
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

  // This run's, which the composition root fills from the account's row as the run starts.
  static const Leaderboards& Get() { return RunRecords::Of<Leaderboards>(); }
  static void Set(Leaderboards leaderboards) { RunRecords::Of<Leaderboards>() = leaderboards; }
};

}  // namespace pelmora
