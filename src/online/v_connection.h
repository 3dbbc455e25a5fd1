#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/system/run_records.h"
#include "events/ranking/leaderboards.h"

namespace pelmora {

struct PlayerData;

PELMORA_ENUM(VDataTable, PlayerData = 1, HomeDecorPlayerData = 2);

// An upload reports exactly one of success and failure, after `onDone`.
struct UploadOptions {
  Action onSuccess;
  Backend::OnError onFail;
  Action onDone;
  float timeout = 5;
  // Sends even a record that has not been reconciled with the cloud.
  bool isForce = false;
  // For the overlay.
  bool isMinimise = false;
};

// The game's client for what the backend keeps: the player's record, and the leaderboards.
class VConnection {
 public:
  using Rows = Leaderboards::Rows;
  using OnRows = Leaderboards::OnRows;

  static constexpr const char* kPlayerDataKey = "DATA_NORMAL_PLAYER";
  static constexpr const char* kIQStatistic = Leaderboards::kIQStatistic;
  static constexpr float MinWaitingTime = 0.8f;

  static BackendError PlayFabTimeout() { return {.code = BackendCode::TimedOut}; }

  // Uploads of the live record, which log in first when they must: behind the waiting overlay, in the background, and
  // after a change to the saves that is undone if the upload fails.
  static void UpdateDataTable(VDataTable table, UploadOptions options);
  static void UpdateDataTableBackground(VDataTable table, UploadOptions options, bool isFromDisk = false);
  static void UpdateDataTable(VDataTable table, const Action& updater, UploadOptions options, float minTime = 0);

  // Raw writes. The second is refused until the record has been reconciled.
  static void UpdateDataQuick(const std::string& key, const std::string& text, Action onSuccess, Action onError);
  static void UpdateData(const std::string& key, const std::string& text, Action onSuccess, Action onError,
                         bool isForce = false);

  // Fetches a player's record: none when there is none, an error when it does not parse.
  static void GetData(const std::string& playerId, Callback<const PlayerData*> onSuccess, Backend::OnError onError);
  static void GetOtherUserData(const std::string& playerId, Action onSuccess);
  static std::optional<PlayerData> HandleJsonData(std::string_view text);

  // Logs in first when it must. A failure is only logged.
  static void UpdateIQScore(int value, Action callback = {});
  static void GetLeaderBoard(const std::string& statisticName, int minResult, int maxResult, OnRows actionSuccess,
                             Backend::OnError error = {});
  // The rows around the player, without avatar or country. Only form 4 tells its caller of a failure.
  static void GetLeaderBoardAroundPlayer(const std::string& statisticName, int maxResult, Action callback);
  static void GetLeaderBoardAroundPlayer2(const std::string& statisticName, int maxResult, OnRows callback);
  static void GetLeaderBoardAroundPlayer4(const std::string& statisticName, int maxResult, OnRows callback,
                                          Action error);
  // The player's own entry, or none.
  static void GetLeaderBoardAroundPlayer3(const std::string& statisticName, Callback<const LeaderboardEntry*> callback);

  struct Run {
    // The last answers of `GetLeaderBoard` and of the plain `GetLeaderBoardAroundPlayer`; empty while one is on its
    // way.
    Rows partLeaderBoard;
    Rows leaderBoardNearPlayer;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

}  // namespace pelmora
