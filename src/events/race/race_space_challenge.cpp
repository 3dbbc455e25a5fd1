/*
 * Runs the race and settles it on the home screen. Wins raise the player's level through AddItem,
 * while the rivals' levels follow from the race clock and their saved timelines. CheckChallenge
 * brings the rivals up to date, ranks all four and, if an arrival is still unannounced, prepares
 * the action that queues ShowResult. That opens the box, marks the arrivals, pays the player and
 * ends the race when it is decided. The ranking is a snapshot of the order, so it must be rebuilt
 * after levels change.
 */
#include "events/race/race_space_challenge.h"

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"
#include "events/challenges/challenge_controller.h"
#include "events/race/screens/join_space_race_box.h"
#include "events/race/screens/race_space_challenge_view.h"
#include "events/race/screens/space_race_challenge_box.h"
#include "foundation/util/helper_lists.h"
#include "foundation/util/saturating.h"
#include "foundation/util/time_manager.h"

namespace pelmora {
namespace {

using Ranking = RaceSpaceChallenge::Ranking;

constexpr int kDaysPerWeek = 7;

// Most levels first, and among equals the shortest time. Each sort gives a tie to the later member.
Ranking Ranked(Ranking members) {
  Helper::SelectionSortListMono(
      members, [](const auto& a, const auto& b) { return a->CurrentLevelPass() >= b->CurrentLevelPass() ? -1 : 1; });

  Ranking ranking;
  for (auto next = members.begin(); next != members.end();) {
    // The first sort has put equal levels side by side, so each run of them can be cut out, sorted
    // by time and appended.
    const int level = (*next)->CurrentLevelPass();
    Ranking equals;
    while (next != members.end() && (*next)->CurrentLevelPass() == level) equals.push_back(*next++);
    Helper::SelectionSortListMono(equals, [](const auto& a, const auto& b) {
      // Fractions of a second do not count: 300.2 and 300.9 are a tie. The player's own time comes
      // from whole seconds.
      return std::trunc(a->TotalTimeFinishRace()) <= std::trunc(b->TotalTimeFinishRace()) ? -1 : 1;
    });
    ranking.insert(ranking.end(), equals.begin(), equals.end());
  }
  return ranking;
}

}  // namespace

RaceSpaceChallenge& RaceSpaceChallenge::Get() {
  return dynamic_cast<RaceSpaceChallenge&>(
      *ChallengeController::Get().GetChallenges(ChallengeType::RaceSpaceChallenge));
}

double RaceSpaceChallenge::TimerRaccing() {
  return IsRacing() ? static_cast<double>(TimeManager::CaculateTime(TimeStartRace(), Clock::Now())) : 0;
}

void RaceSpaceChallenge::Init() {
  ChallengeBase::Init();
  raceBossController.Init();
  // Picks up a race that was begun in an earlier run, with the time since then counted in.
  if (IsRacing()) raceBossController.InitStateDataBoss(TimerRaccing());
}

void RaceSpaceChallenge::InitHome() {
  // The season and the invitation must go by the same unlock level, or the next visit wipes the race just joined.
  TakeConfig();
  if (IsChallengeActive()) ResetSeasonIfOver();
  ChallengeBase::InitHome();
  if (!IsChallengeActive() || IsOpenedTut()) return;
  QueuePopup({this, [] { JoinSpaceRaceBox::Setup(true).Show(); }}, Priority::HighQuality);
  // Holds back further invitations until ResetSeason clears it.
  SetIsOpenedTut(true);
}

bool RaceSpaceChallenge::IsChallengeActive() const {
  const Weekday today = Clock::Now().DayOfWeek();
  return IsUnlocked() && (today == Weekday::Friday || today == Weekday::Saturday || today == Weekday::Sunday);
}

void RaceSpaceChallenge::ResetSeason() {
  ChallengeBase::ResetSeason();
  ResetRace();
  EloRaceChallenge::ResetData();
  // Counted from the start of the week and not from now, so the season ends at the same moment
  // whichever day the reset falls on.
  data.SetTimeEndChallenge(TimeManager::ParseTimeStartWeek(Clock::Now()).AddDays(kDaysPerWeek));
  SetIsOpenedTut(false);
}

void RaceSpaceChallenge::ResetRace() {
  raceBossController.ResetBoss();
  SetIsRacing(false);
  playerRace.ResetData();
  rankingMember.clear();
}

void RaceSpaceChallenge::AddItem(int amount) {
  playerRace.SetCurrentLevelPass(SaturatingAdd(playerRace.CurrentLevelPass(), amount));
  if (playerRace.IsAtGoal()) PlayerRace::SetTimeFinshRace(Clock::Now());
}

void RaceSpaceChallenge::OpenBox(bool isSuggetHome) {
  // A race that the cloud has brought since this home screen began.
  if (rankingMember.empty() && IsRacing()) SetRankingMember();
  SpaceRaceChallengeBox::Setup(isSuggetHome).Show();
}

Ranking RaceSpaceChallenge::Members() {
  Ranking members{playerRace};
  for (RaceBoss& boss : raceBossController.bossAI) members.emplace_back(boss);
  return members;
}

void RaceSpaceChallenge::SetRankingMember() {
  const Ranking members = Members();
  // The times must be fresh before the ranking, which settles equal levels by them.
  for (const Ref<MemberRace>& member : members) member->SetData();
  rankingMember = Ranked(members);
}

int RaceSpaceChallenge::GetRankMe() const {
  const auto me = std::ranges::find_if(rankingMember, [](const auto& member) { return member->isMe; });
  return me == rankingMember.end() ? kRivalCount : static_cast<int>(me - rankingMember.begin());
}

bool RaceSpaceChallenge::IsHasMemberFinishRace() const {
  return std::ranges::any_of(rankingMember,
                             [](const auto& member) { return member->IsAtGoal() && !member->IsFinished(); });
}

std::vector<RewardRandom> RaceSpaceChallenge::PrizeFor(int rank) const {
  // Ranks count from 0, so rank 3, the last of four, wins nothing. A shorter reward list pays
  // fewer places.
  if (rank >= kPaidPlaces || rank >= StepCount()) return {};
  std::vector<RewardRandom> prize = config->rewards[rank].rewardData;
  std::erase_if(prize, [](const RewardRandom& reward) { return reward.typeItem == GiftType::None; });
  return prize;
}

void RaceSpaceChallenge::CheckChallenge() {
  if (!IsChallengeActive() || !IsRacing()) return;
  // Stores the rivals' current levels, by which the next line ranks them.
  raceBossController.InitStateDataBoss(TimerRaccing());
  SetRankingMember();
  if (!IsHasMemberFinishRace()) return;
  HomeQueue().RegisterSuggetPopupShow(false);
  // ClaimReward gives an empty list here; the prize depends on the place and is granted in
  // ShowResult.
  actionOpenBox = {this, [this] { ActionOpenBox(ClaimReward()); }};
}

void RaceSpaceChallenge::ActionOpenBox(const std::vector<RewardRandom>& /*rewards*/) {
  HomeQueue().AddActionShow({{this, &RaceSpaceChallenge::ShowResult}, priovitySugget});
}

void RaceSpaceChallenge::ShowResult() {
  // First, because its lanes are built from the race that may be reset below.
  OpenBox(true);

  // Starts from 0 on each call and so also counts rivals announced on an earlier visit. With one
  // or two rivals at the goal the race goes on.
  int finishedRivals = 0;
  for (const Ref<MemberRace>& member : rankingMember) {
    if (!member->IsAtGoal()) continue;
    member->SetIsFinished(true);
    if (member->isMe) {
      // Paid before EndRace, which clears the ranking that the place is read from.
      for (const RewardRandom& reward : PrizeFor(GetRankMe())) Grant(reward);
    }
    // The player's arrival ends the race at once. If the third rival arrives while the player is
    // still short of the goal, it ends too, without a prize.
    if (member->isMe || ++finishedRivals == kRivalCount) return EndRace();
  }
}

void RaceSpaceChallenge::EndRace() {
  // Must precede ResetRace: with the ranking cleared, GetRankMe gives 3, and every race would be
  // rated as a fourth place. Rank 0 is place 1 in the table.
  eloRaceChallenge.ChangeScoreElo(GetRankMe() + 1);
  ResetRace();
  dynamic_cast<RaceSpaceChallengeView&>(*view).ResetRace();
  // The box is there to be told, because ShowResult opened it before coming here.
  BoxInstance<SpaceRaceChallengeBox>()->ShowRaceOver();
}

}  // namespace pelmora
