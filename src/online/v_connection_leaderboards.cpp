/*
 * Sends the player's IQ score to the backend and reads leaderboard rows, by range or around the
 * player. AsRows turns the backend's entries into the rows that callers take. Two of the reads
 * also keep their rows in ThisRun, which they empty on asking and fill before calling back. The
 * score update logs in first when there is no connection; the reads go straight to the backend.
 */
#include "engine/core/log.h"
#include "foundation/profile/use_profile.h"
#include "online/login_controller.h"
#include "online/v_connection.h"

namespace pelmora {
namespace {

using Entries = std::vector<LeaderboardEntry>;

constexpr int kRowsAroundOwnEntry = 5;

// Builds each row from one entry, in the same order, and passes the new list on.
Backend::OnEntries AsRows(VConnection::OnRows callback) {
  return {Owner::Forever(), [callback = std::move(callback)](const Entries& entries) {
            callback(VConnection::Rows(entries.begin(), entries.end()));
          }};
}

// For reads whose callers are not told: after a failure their callback does not run.
Backend::OnError LogFailure() {
  return {Owner::Forever(), [](const BackendError& error) { Log::Warning("Leaderboard Get Fail: {}", error.code); }};
}

void ReadAround(const std::string& statisticName, int count, VConnection::OnRows done, Backend::OnError failed) {
  Backend::Get().GetLeaderboardAround(statisticName, UseProfile::PlayFabId(), count, Backend::Profile::Without,
                                      AsRows(std::move(done)), std::move(failed));
}

}  // namespace

void VConnection::UpdateIQScore(int value, Action callback) {
  // Packed as a callback so that the same step can run at once or after a login. If that login
  // fails, the score is not sent and the caller's callback does not run.
  const auto send = [value, callback = std::move(callback)] {
    Backend::Get().UpdateStatistic(kIQStatistic, value, callback, {Owner::Forever(), [](const BackendError& error) {
                                                                     Log::Warning("{} error", error.message);
                                                                   }});
  };
  if (LoginController::IsConnected()) return send();
  LoginController::Get().ReLoginPlayFab({Owner::Forever(), send});
}

void VConnection::GetLeaderBoard(const std::string& statisticName, int minResult, int maxResult, OnRows actionSuccess,
                                 Backend::OnError error) {
  // Emptied at once, so that rows of an earlier request cannot pass for this one's. They stay
  // empty if it fails.
  ThisRun().partLeaderBoard.clear();
  const auto keep = [actionSuccess = std::move(actionSuccess)](const Rows& rows) {
    // Stored before the caller hears of it, so that its callback can already read them from
    // ThisRun.
    ThisRun().partLeaderBoard = rows;
    actionSuccess(rows);
  };
  Backend::Get().GetLeaderboard(statisticName, minResult, maxResult, AsRows({Owner::Forever(), keep}),
                                std::move(error));
}

void VConnection::GetLeaderBoardAroundPlayer(const std::string& statisticName, int maxResult, Action callback) {
  ThisRun().leaderBoardNearPlayer.clear();
  const auto keep = [callback = std::move(callback)](const Rows& rows) {
    ThisRun().leaderBoardNearPlayer = rows;
    callback();
  };
  // The failure path is that of form 2: a log line, no callback, and the kept rows still empty.
  GetLeaderBoardAroundPlayer2(statisticName, maxResult, {Owner::Forever(), keep});
}

void VConnection::GetLeaderBoardAroundPlayer2(const std::string& statisticName, int maxResult, OnRows callback) {
  ReadAround(statisticName, maxResult, std::move(callback), LogFailure());
}

void VConnection::GetLeaderBoardAroundPlayer4(const std::string& statisticName, int maxResult, OnRows callback,
                                              Action error) {
  // The callback takes no argument, so the caller learns that the read failed but not why. It
  // stays tied to the caller's own owner.
  ReadAround(statisticName, maxResult, std::move(callback), {error.GetOwner(), error});
}

void VConnection::GetLeaderBoardAroundPlayer3(const std::string& statisticName,
                                              Callback<const LeaderboardEntry*> callback) {
  const auto pick = [callback = std::move(callback)](const Entries& entries) {
    // Searched by id, because the player's place among the returned rows is not fixed.
    const auto own = std::ranges::find(entries, UseProfile::PlayFabId(), &LeaderboardEntry::playerId);
    // The pointer leads into the answer's own list, so a caller that needs the entry later must
    // copy it.
    callback(own == entries.end() ? nullptr : &*own);
  };
  // Asks with profiles, unlike ReadAround, and so calls the backend itself.
  Backend::Get().GetLeaderboardAround(statisticName, UseProfile::PlayFabId(), kRowsAroundOwnEntry,
                                      Backend::Profile::With, {Owner::Forever(), pick}, LogFailure());
}

}  // namespace pelmora
