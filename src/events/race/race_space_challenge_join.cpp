#include "engine/core/text.h"
#include "engine/time/clock.h"
#include "events/challenges/challenge_view_base.h"
#include "events/race/race_space_challenge.h"
#include "events/ranking/leaderboards.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/helper_players.h"
#include "platform/reachability/reachability.h"
#include "services/config/config.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

constexpr int kNeighboursAsked = 30;

}  // namespace

void RaceSpaceChallenge::StartRace(Action actionSuccess, Action errorAction) {
  // The answer may come after the overlay has timed out, or has gone with its scene.
  const Ref<WaitingBox> overlay = WaitingBox::Setup();
  overlay->ShowWaiting();
  const auto onRivals = [this, overlay, actionSuccess](const Identities& rivals) {
    if (overlay) overlay->HideWaiting();
    if (IsRacing()) return;
    Join(rivals);
    actionSuccess();
  };
  const auto onError = [overlay, errorAction] {
    if (!IsRacing()) errorAction();
    if (overlay) overlay->HideWaiting();
  };
  GetBossRandom({this, onRivals}, {this, onError});
}

void RaceSpaceChallenge::GetBossRandom(Callback<const Identities&> actionRandomDone, Action errorAction) {
  if (!Reachability::Get().IsReachable() || !Leaderboards::Get().isLoggedIn())
    return actionRandomDone(IdentitiesFor({}));

  const auto onRows = [actionRandomDone](const Leaderboards::Rows& rows) {
    std::vector<std::string> names;
    for (const PlayFabLeaderboardMember& row : rows) {
      if (row.id != UseProfile::PlayFabId() && names.size() < kRivalCount) names.push_back(row.name);
    }
    actionRandomDone(IdentitiesFor(std::move(names)));
  };
  Leaderboards::Get().getAroundPlayerOrFail(Leaderboards::kIQStatistic, kNeighboursAsked, {this, onRows},
                                            std::move(errorAction));
}

RaceSpaceChallenge::Identities RaceSpaceChallenge::IdentitiesFor(std::vector<std::string> names) {
  while (names.size() < kRivalCount) names.push_back(Helper::RandomNamePlayer());
  Identities rivals;
  for (std::string& name : names) {
    rivals.push_back({.name = std::move(name), .flagLink = Format(Config::FLAG_API(), Helper::RandomCountryCode())});
  }
  return rivals;
}

void RaceSpaceChallenge::Join(const Identities& rivals) {
  ResetRace();
  SetTimeStartRace(Clock::Now());
  raceBossController.SetUpBoss(eloRaceChallenge.GetRankElo().GetTierBossSpawn(kRivalCount));
  SetIsRacing(true);
  raceBossController.InitStateDataBoss(0);
  rankingMember = Members();
  for (size_t i = 0; RaceBoss & boss : raceBossController.bossAI) {
    boss.SetNameMember(rivals[i].name);
    boss.SetLinkFlag(rivals[i++].flagLink);
  }
  if (view) view->InitState();
}

}  // namespace pelmora
