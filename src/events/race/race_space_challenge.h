#pragma once

#include <string>
#include <vector>

#include "events/challenges/challenge_base.h"
#include "events/race/elo_race_challenge.h"
#include "events/race/player_race.h"
#include "events/race/race_boss_controller.h"

namespace pelmora {

// The weekend's competition: the player and three simulated rivals race to fifteen won levels. It is settled on the
// home screen, and may then be joined again.
class RaceSpaceChallenge final : public ChallengeBase {
 public:
  using Ranking = std::vector<Ref<MemberRace>>;
  static constexpr int kPaidPlaces = 3;

  RaceSpaceChallenge() : ChallengeBase(ChallengeType::RaceSpaceChallenge, Reason::race_space_challenge) {}

  // The root's.
  static RaceSpaceChallenge& Get();

  PELMORA_STORED(bool, IsRacing, StringHelper::IS_RACCING_RACE_CHALLENGE);
  PELMORA_STORED(DateTime, TimeStartRace, StringHelper::TIME_START_RACE_RACE_CHALLENGE);
  // This weekend's invitation has been queued.
  PELMORA_STORED(bool, IsOpenedTut, StringHelper::IS_OPENED_TUT_RACE_CHALLENGE);
  // Whole seconds since the player joined.
  static double TimerRaccing();

  void Init() override;
  void InitHome() override;
  // From Friday to Sunday, whatever the section's switch and the stored end of the season say.
  bool IsChallengeActive() const override;
  void ResetSeason() override;
  void AddItem(int amount) override;
  void OpenBox(bool isSuggetHome) override;

  // Finds rivals behind the waiting overlay, and then joins.
  void StartRace(Action actionSuccess, Action errorAction);
  void ResetRace();

  // The leader first. Empty between races, and until the first home screen of a run.
  const Ranking& RankingMember() const { return rankingMember; }
  void SetRankingMember();
  // From 0; last when there is no ranking.
  int GetRankMe() const;
  // Someone has reached the goal, and it has not been announced.
  bool IsHasMemberFinishRace() const;
  // Empty for a place that wins nothing.
  std::vector<RewardRandom> PrizeFor(int rank) const;

  PlayerRace playerRace;

 private:
  struct NameAndFlagBoss {
    std::string name;
    std::string flagLink;
  };
  using Identities = std::vector<NameAndFlagBoss>;

  // The race puts no collectibles in levels.
  bool IsCanSpawnItemHandle() const override { return false; }
  void CheckChallenge() override;
  // The race pays for a place at its end, not for collectibles.
  std::vector<RewardRandom> ClaimReward() override { return {}; }
  void ActionOpenBox(const std::vector<RewardRandom>& rewards) override;

  // The player's neighbours on the leaderboard, with bots for those that are missing.
  void GetBossRandom(Callback<const Identities&> actionRandomDone, Action errorAction);
  static Identities IdentitiesFor(std::vector<std::string> names);
  void Join(const Identities& rivals);
  // The player, then the rivals.
  Ranking Members();
  void ShowResult();
  void EndRace();

  EloRaceChallenge eloRaceChallenge;
  RaceBossController raceBossController;
  Ranking rankingMember;
};

}  // namespace pelmora
