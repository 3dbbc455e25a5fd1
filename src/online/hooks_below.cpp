/*
 * Hands the home screen and the events two tables of functions for reaching the account. Each Get
 * returns a reference to one constant table, so a caller may keep that reference for the whole
 * run.
 */
#include "events/ranking/leaderboards.h"
#include "home/online_player.h"
#include "online/context.h"
#include "online/login_controller.h"
#include "online/player_data.h"
#include "online/sugget_login_pvp_box.h"
#include "online/v_connection.h"
#include "online/v_utils.h"

namespace pelmora {

// The home screen and the events sit below the account, so it tells them how to reach it.
const OnlinePlayer& OnlinePlayer::Get() {
  // Being constexpr, the table is built before any code runs, so the order of static initialisers
  // cannot matter. The entries must therefore stay constant expressions, and the lambdas must
  // capture nothing.
  static constexpr OnlinePlayer kPlayer{
      .deviceId = &VUtils::GetDeviceId,
      .downloadPicture = &Context::DownloadOrCache,
      .suggestLogin = [](Action onClose) { SuggetLoginPvPBox::Setup(false, std::move(onClose)).Show(); },
      .onNewStory = [] { PlayerData::Live().dataUserStory.isNewStorySync = false; },
  };
  return kPlayer;
}

const Leaderboards& Leaderboards::Get() {
  static constexpr Leaderboards kLeaderboards{
      .isLoggedIn = &LoginController::IsConnected,
      .uploadIQScore = &VConnection::UpdateIQScore,
      .getTop = &VConnection::GetLeaderBoard,
      .getAroundPlayer = &VConnection::GetLeaderBoardAroundPlayer2,
      .getAroundPlayerOrFail = &VConnection::GetLeaderBoardAroundPlayer4,
  };
  return kLeaderboards;
}

}  // namespace pelmora
