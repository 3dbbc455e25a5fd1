/*
 * Notes the player's score as a level starts and asks the backend for the neighbours on the board.
 * The answer arrives later and leaves at most three players ahead in `aroundPlayers`, which
 * `IQScorePassController` compares with the new score after a win.
 */
#include "events/ranking/iq_score_controller.h"

#include "engine/core/text.h"
#include "events/ranking/leaderboards.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/helper_players.h"
#include "shell/game_services.h"

namespace pelmora {
namespace {

constexpr int kRowsAroundPlayer = 10;

}  // namespace

void IQScoreController::Init() {
  // Must be set before the request, because `pick` measures the rows against it.
  scoreAtStart = UseProfile::IQScore();
  GetPlayersAround();
}

void IQScoreController::GetPlayersAround() {
  if (!GameServices::IntenetAvaiable() || !Leaderboards::Get().isLoggedIn()) return;
  const auto pick = [this](const Leaderboards::Rows& rows) {
    aroundPlayers.clear();
    const auto own = std::ranges::find(rows, UseProfile::PlayFabId(), &PlayFabLeaderboardMember::id);
    if (own == rows.end()) return;
    for (auto row = rows.begin(); row != own; ++row) {
      const int score = ParseInt(row->statistic).value_or(0);
      // Rows come best first, so none after this one could qualify.
      if (score < scoreAtStart) break;
      // Dropping the front keeps the nearest three. With a start of 100 and 150, 130, 120 and 110
      // ahead, 150 goes and the others stay in order.
      if (aroundPlayers.size() == kRivals) aroundPlayers.erase(aroundPlayers.begin());
      aroundPlayers.push_back({row->name, row->linkAvatar, Helper::FlagLinkOf(Helper::RandomCountryCode()), score});
    }
  };
  Leaderboards::Get().getAroundPlayer(Leaderboards::kIQStatistic, kRowsAroundPlayer, {this, pick});
}

}  // namespace pelmora
