/*
 * Loads the best IQ scores once and feeds them to a recycling list. `Init` connects the list and
 * starts the VIP fetch; `InitState` then uploads the player's score, waits a moment and asks for
 * the board. Rows land in `lsSmartList`, and `Reload` tells the list how many there are. Two flags
 * steer repeated openings: one marks a request under way, the other a board already received.
 */
#include "events/ranking/iq_leaderboard.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/web_request.h"
#include "engine/system/settings.h"
#include "engine/ui/recycling_list.h"
#include "events/ranking/leaderboards.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/country_code.h"
#include "foundation/util/helper_players.h"

namespace pelmora {
namespace {

constexpr double kVipTimeout = 10;
// Time for the login and the upload, so that the player is on the board that comes back.
constexpr float kUploadTime = 0.5f;

}  // namespace

void IQLeaderboard::Init() {
  // Cells ask for their row by index, and `at` throws on a bad one, so a change to `lsSmartList`
  // must be followed by `Reload`.
  ui.scroller->rowShown.Listen(
      {this, [this](Node& cell, int index) { cell.Get<IQTableItem>()->InitState(lsSmartList.at(index)); }});
  FetchVipInfo();
}

void IQLeaderboard::FetchVipInfo() {
  const auto read = [this](const WebResponse& response) {
    if (!response.Succeeded()) return Log::Error("FetchVipInfo Error: {}", response.error);
    // The old set is replaced only after a successful answer, so a failed fetch keeps it.
    ThisRun().VipPlayer.clear();
    for (const std::string& line : Split(response.body, '\n')) ThisRun().VipPlayer.insert(Trim(line));
    // A trailing or blank line leaves an empty entry, which would mark a row without an id as VIP.
    ThisRun().VipPlayer.erase("");
    // The answer may come after the rows are on show, and they need drawing again with the right
    // names.
    Reload();
  };
  WebRequest::Get(Settings::Text("dataServer.url") + "/Data/AllVip.txt", {this, read}, {.timeout = kVipTimeout});
}

void IQLeaderboard::InitState() {
  if (isRequesting || isGetLeaderBroadDone) return Reload();
  isRequesting = true;
  ui.loadingObj->SetActive(true);
  // The upload's result is not awaited: the board is requested after `kUploadTime` either way.
  Leaderboards::Get().uploadIQScore(UseProfile::IQScore(), {});
  Routines::After(Seconds(kUploadTime), {this, &IQLeaderboard::LoadLeaderBoard});
}

void IQLeaderboard::LoadLeaderBoard() {
  // A failure clears `isRequesting` and leaves `isGetLeaderBroadDone` false, so the next opening
  // tries again.
  Leaderboards::Get().getTop(Leaderboards::kIQStatistic, 0, MAX_RESULTS_COUNT,
                             {this, &IQLeaderboard::GetLeaderBroadSuccess}, {this, [this] { isRequesting = false; }});
  ui.playerInfo->InitStatePlayer(Leaderboards::kIQStatistic);
}

// Appends without clearing the list first. That gives no duplicates because `InitState` asks for
// nothing more once the done flag is set.
void IQLeaderboard::GetLeaderBroadSuccess(const std::vector<PlayFabLeaderboardMember>& rows) {
  isRequesting = false;
  isGetLeaderBroadDone = true;
  for (const PlayFabLeaderboardMember& row : rows) {
    // A code that `CountryCode` does not know gets an empty flag link, while the raw code is still
    // kept in the row.
    const bool hasFlag = ParseEnum<CountryCode>(row.countryCode).has_value();
    lsSmartList.push_back({.playfabID = row.id,
                           .name = row.name,
                           .score = ParseInt(row.statistic).value_or(0),
                           .rank = row.position,
                           .linkAvatar = row.linkAvatar,
                           .linkFlag = hasFlag ? Helper::FlagLinkOf(row.countryCode) : "",
                           .contryCode = row.countryCode});
  }
  Reload();
  if (!lsSmartList.empty()) ui.scroller->ScrollToRow(0);
  ui.loadingObj->SetActive(false);
}

void IQLeaderboard::Reload() const { ui.scroller->Reload(static_cast<int>(lsSmartList.size())); }

}  // namespace pelmora
