/*
 * Checks the rivals without a scene: how their timelines are drawn, how they are stored and
 * replayed, which model a tier yields, and how a place changes the rating. With steady models the
 * times are exact; the real tables are judged by a seeded simulation. A cloud record must carry
 * the whole race state through the preferences and back.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/storage/prefs.h"
#include "events/race/elo_race_challenge.h"
#include "events/race/race_boss.h"
#include "events/race/race_space_sync_data.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using RaceRivals = EngineTest;

// An attempt takes ten seconds.
RaceBossModelData Steady() { return {.minChoseTime = 45, .maxChoseTime = 45}; }

// Fifteen levels have 14 gaps between them. A quarter of them is 3.5 and becomes 4, three quarters
// are 10.5 and become 10: halves go to the even number. The levels themselves take 15 * 10 = 150
// seconds.
TEST_F(RaceRivals, TakeBreaksOnAShareOfLevelsRoundedToEven) {
  for (const auto [percent, breaks] : {std::pair{0, 0}, {25, 4}, {75, 10}, {100, 14}}) {
    RaceBossModelData model = Steady();
    model.timeOffline = 1000;
    model.percentOffline = static_cast<float>(percent);
    model.SetTotalTimePassEvent();
    EXPECT_EQ(model.progessPlay.totalTimePassEvent, 150 + 1000 * breaks) << percent;
    EXPECT_EQ(model.progessPlay.data.back().timer, model.totalTimePassEvent);
  }
}

// The bound itself is not reached: a rival who never wins stops after 5 attempts with a bound of
// 6. The least number goes before both the win rate and the bound, so {3, 1} still gives three
// attempts.
TEST_F(RaceRivals, RetryALevelUntilTheyWinOrReachTheBound) {
  const struct {
    int least, bound, winRate, seconds;
  } cases[] = {{2, 3, 0, 20}, {1, 6, 100, 10}, {1, 6, 0, 50}, {3, 1, 0, 30}};
  for (const auto& c : cases) {
    RaceBossModelData model = Steady();
    model.minNumPlayLevel = c.least;
    model.maxNumPlayLevel = c.bound;
    model.winRate = c.winRate;
    EXPECT_EQ(model.GetTotalTimePlayLevel(), c.seconds);
  }
}

TEST_F(RaceRivals, FollowTheirStoredTimelineAndLeaveOnlyTheFinishToShow) {
  RaceBossModelData model = Steady();
  // One object writes the timeline and another reads it, so only the preferences connect them. A
  // level counts from its exact second on, and at the finish the shown level stays at 14, which
  // leaves the last stretch to be displayed.
  RaceBoss(2).StartEvent(model);

  RaceBoss boss(2);
  const struct {
    double time;
    int level, shown;
  } moments[] = {{9.9, 0, 0}, {10, 1, 1}, {149, 14, 14}, {150, 15, 14}};
  for (const auto& moment : moments) {
    boss.InitStateDataBoss(moment.time);
    EXPECT_EQ(Prefs::GetInt("current_level_pass_boss2"), moment.level);
    EXPECT_EQ(Prefs::GetInt("remember_current_level_pass_boss2"), moment.shown);
  }
}

// The win rate serves as a label for the model drawn. Tier 0 is not in the table and tier 3 has no
// weight at all, so both fall back to the first tier.
TEST_F(RaceRivals, AreDrawnByWeightOrElseFromTheFirstTier) {
  RaceBossData table{{{1, {{.percentSpawn = 1, .winRate = 1}}},
                      {2, {{.percentSpawn = 0, .winRate = 2}, {.percentSpawn = 5, .winRate = 3}}},
                      {3, {{.percentSpawn = 0, .winRate = 4}}}}};
  for (const auto [tier, model] : {std::pair{0, 1}, {1, 1}, {2, 3}, {3, 1}}) {
    EXPECT_EQ(table.GetDataTier(tier).winRate, model) << tier;
  }
}

TEST_F(RaceRivals, RatingMovesByPlaceWithinItsBounds) {
  const EloRaceChallenge rating({{{.minEloScore = 0, .maxEloScore = 9, .conditions = {{1, 10}, {4, -5}}},
                                  {.minEloScore = 10, .maxEloScore = 20, .conditions = {{1, 7}}}}});
  const struct {
    int before, place, after;
  } cases[] = {{9, 1, 19}, {10, 1, 17}, {17, 1, 20}, {3, 4, 0}, {12, 4, 12}, {22, 4, 17}};
  // The band is chosen by the rating before the change, and the result is kept within 0 to 20: 17
  // + 7 stops at 20 and 3 - 5 at 0. A place without a condition changes nothing, and 22, outside
  // both bands, uses the first: 22 - 5 = 17.
  for (const auto& c : cases) {
    EloRaceChallenge::SetCurrentScoreElo(c.before);
    rating.ChangeScoreElo(c.place);
    EXPECT_EQ(EloRaceChallenge::CurrentScoreElo(), c.after) << c.before;
  }
}

TEST_F(RaceRivals, MakeAFirstRaceWinnableButNoGiftAtTenLevelsADay) {
  constexpr int kRaces = 400;
  constexpr float kPlayerTime = 28 * 3600;
  Random::Seed(1);
  RaceBossData table = RaceBossData::Load();
  const auto placesAgainst = [&](const EloRaceChallenge::EloModel& tier) {
    std::array<int, kRivalCount + 1> places{};
    for (int race = 0; race < kRaces; ++race) {
      // The number of rivals faster than the player is the player's place counted from 0. The
      // model is a reference into the table, so its timeline is drawn afresh for each race.
      ++places[std::ranges::count_if(tier.GetTierBossSpawn(kRivalCount), [&](int rivalTier) {
        RaceBossModelData& model = table.GetDataTier(rivalTier);
        model.SetTotalTimePassEvent();
        return model.totalTimePassEvent < kPlayerTime;
      })];
    }
    return places;
  };

  const auto tiers = EloRaceChallenge::EloData::Load().elos;
  const auto first = placesAgainst(tiers.front());
  EXPECT_GT(first.front(), kRaces / 5);
  EXPECT_LT(first.front(), kRaces * 3 / 5);
  EXPECT_LT(first.back(), kRaces / 10);
  for (size_t i = 1; i < tiers.size(); ++i) EXPECT_LT(placesAgainst(tiers[i]).front(), first.front());
}

TEST_F(RaceRivals, TravelInTheCloudRecord) {
  // Reading the record must not create keys, or a player who never raced would look like one who
  // had.
  RaceSpaceSyncData record = RaceSpaceSyncData::GetData();
  EXPECT_FALSE(Prefs::Has("time_start_race_race_challenge"));

  record.playRaceData.IsFinished = true;
  record.playRaceData.CurrentLevelPass = 15;
  record.boss3Data = {"Ada", "flag", true, 4, 5, "{}", 0};
  record.IsRacing = true;
  record.CurrentScoreElo = 30;
  RaceSpaceSyncData::SetData(record);

  EXPECT_EQ(ToJsonText(RaceSpaceSyncData::GetData()), ToJsonText(record));
  EXPECT_EQ(Prefs::GetInt("is_finished_raceme"), 1);
  EXPECT_EQ(Prefs::GetInt("is_finished_race3"), 1);
  EXPECT_EQ(Prefs::GetString("name_boss_3"), "Ada");
}

}  // namespace
}  // namespace pelmora
