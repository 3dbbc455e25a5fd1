/*
 * Runs the weekend race from invitation to result. The tests join, replace the rivals' stored
 * timelines with known ones, move the clock and reload the home scene, which is where arrivals are
 * noticed and prizes paid. The last group joins through the login and the ranking service, with
 * answers that fail or come late.
 */
#include "events/race/race_space_challenge.h"

#include "engine/time/clock.h"
#include "events/race/screens/space_race_challenge_box.h"
#include "foundation/profile/use_profile.h"
#include "online/login_controller.h"
#include "shell/game_controller.h"
#include "shell/popups/level/play_campain_box.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

constexpr int kHour = 3600;

// On a Friday's home screen, with the invitation open.
struct SpaceRace : GameTest {
  void SetUp() override { Play("include race/_racer.play\n start\n until visible JoinSpaceRaceBox\n wait 1"); }

  static RaceSpaceChallenge& Race() { return RaceSpaceChallenge::Get(); }

  // Against rivals who fly evenly and arrive after so many hours.
  void JoinAgainst(const std::array<int, kRivalCount>& hours) {
    Play("tap joinRaceBtn\n tap SpaceRaceChallengeBox/closeBtn\n until hidden SpaceRaceChallengeBox");
    for (int id = 1; const int finish : hours) {
      ProgessRaceBossData timeline{.totalTimePassEvent = static_cast<float>(finish * kHour)};
      for (int level = 1; level <= 15; ++level) {
        timeline.data.push_back({level, static_cast<float>(finish * kHour * level) / 15});
      }
      RaceBoss(id++).SetProgessRaceSave(ToJsonText(timeline));
    }
  }
  // The clock moves and the wins are added before the scene loads, so the home screen meets both
  // at once.
  void ComeHomeAfter(int hours, int wins = 0) {
    Play("clock +" + std::to_string(hours * kHour));
    Race().AddItem(wins);
    GameController::Instance()->LoadScene("HomeScene");
    Pass(2);
  }
  void LogIn() {
    LoginController::Get().LoginPlayFab();
    Pass(1);
    ASSERT_TRUE(LoginController::IsConnected());
  }
  static std::vector<int> Standings() {
    std::vector<int> ids;
    for (const auto& member : Race().RankingMember()) ids.push_back(member->ID);
    return ids;
  }
};

// After three hours everyone has one level: the player leads, rival 3 is the fastest, and of the
// two equal ones the higher id goes first. At five hours the rivals have two levels and the player
// is last; the rank counts from 0, so 3 is shown as 4.
TEST_F(SpaceRace, OnEqualLevelsThePlayerLeadsThenTheFasterRivalThenTheLaterOne) {
  JoinAgainst({30, 30, 29});
  EXPECT_THAT(Standings(), ElementsAre(0, 1, 2, 3));
  ComeHomeAfter(3, 1);
  EXPECT_THAT(Standings(), ElementsAre(0, 3, 2, 1));
  ComeHomeAfter(2);
  EXPECT_EQ(Race().GetRankMe(), 3);
  Play("until text rankMeTxt 4");
}

// At two hours rival 2 has arrived, while rival 3 needs one more hour, so 15 wins make the player
// second.
TEST_F(SpaceRace, ArrivingAfterOneRivalPaysTheSecondPlace) {
  JoinAgainst({20, 1, 3});
  const int coins = UseProfile::Coin();
  ComeHomeAfter(2, 15);
  Play("until visible VPopupRewardChest\n expect text lane0/rankTxt 2\n expect text lane0/levelPassTxt 15");
  EXPECT_EQ(UseProfile::Coin(), coins + 150);
  EXPECT_EQ(EloRaceChallenge::CurrentScoreElo(), 15);
  EXPECT_FALSE(RaceSpaceChallenge::IsRacing());
}

// Three places end the race. Two rivals arrive after one hour, which leaves the third place open
// until the last one takes it at four hours; the loss then costs 10 rating points and no coins.
TEST_F(SpaceRace, GoesOnAfterTwoRivalsAndIsLostWithTheThird) {
  JoinAgainst({1, 1, 4});
  EloRaceChallenge::SetCurrentScoreElo(25);
  const int coins = UseProfile::Coin();
  ComeHomeAfter(2, 3);
  Play("until visible SpaceRaceChallengeBox/continueBtn\n wait 1.5\n tap SpaceRaceChallengeBox/closeBtn");
  EXPECT_TRUE(RaceSpaceChallenge::IsRacing());

  ComeHomeAfter(1);
  Play("wait 3\n expect hidden SpaceRaceChallengeBox");

  ComeHomeAfter(2);
  Play("until visible SpaceRaceChallengeBox\n wait 3\n expect hidden continueBtn\n tap SpaceRaceChallengeBox/closeBtn");
  EXPECT_FALSE(RaceSpaceChallenge::IsRacing());
  EXPECT_EQ(EloRaceChallenge::CurrentScoreElo(), 15);
  EXPECT_EQ(UseProfile::Coin(), coins);
}

TEST_F(SpaceRace, AResultInWhichNoShipMovesCanStillBeClosed) {
  JoinAgainst({1, 20, 20});
  // Marks the arrival of rival 1 as already shown, so the result screen has no flight to wait for
  // and must still let itself be closed.
  RaceBoss(1).SetRememberCurrentLevelPass(15);
  ComeHomeAfter(2);
  Play("until visible SpaceRaceChallengeBox\n tap SpaceRaceChallengeBox/closeBtn\n until hidden SpaceRaceChallengeBox");
}

TEST_F(SpaceRace, ItsClocksKeepTheSecondAllWeekend) {
  // From Friday to Sunday at 23:00 is at most 71 hours, so rivals who need 90 cannot end the race
  // first.
  JoinAgainst({90, 90, 90});
  Play("clock 2027-03-07T23:00:00");
  const double raced = RaceSpaceChallenge::TimerRaccing();
  Pass(5);
  EXPECT_NEAR(RaceSpaceChallenge::TimerRaccing() - raced, 5, 1);
  EXPECT_NEAR(Race().TimeLeft(), kHour - 5, 0.1);
}

TEST_F(SpaceRace, APlaceWithoutAPrizeGivesNoneAndARaceWithoutPlacesIsClosed) {
  JoinAgainst({1, 20, 20});
  const int coins = UseProfile::Coin();
  ComeHomeAfter(2, 15);
  // The config is copied, so the shared table stays as it was. With one reward left, the player's
  // second place has none, yet the race must end. Race() holds this same copy, so clearing the
  // rewards below reaches it too.
  auto config = std::make_shared<ChallengeBase::ConfigData>(*Race().config);
  config->rewards.resize(1);
  Race().config = config;
  Play("until visible SpaceRaceChallengeBox\n wait 3\n expect hidden VPopupRewardChest");
  EXPECT_FALSE(RaceSpaceChallenge::IsRacing());
  EXPECT_EQ(UseProfile::Coin(), coins);

  config->rewards.clear();
  EXPECT_FALSE(Race().IsChallengeActive());
}

TEST_F(SpaceRace, JoiningNeedsTheNetworkAndAnAnswerAndTakesTheNeighboursNames) {
  LogIn();
  Play("service network off\n tap joinRaceBtn\n wait 0.2\n service network on");
  Play("service backend.ranking error ok\n tap joinRaceBtn\n wait 1\n expect hidden WaitingBox");
  EXPECT_FALSE(RaceSpaceChallenge::IsRacing());

  Play("tap joinRaceBtn\n until visible SpaceRaceChallengeBox");
  for (int id = 1; id <= kRivalCount; ++id) {
    EXPECT_THAT(RaceBoss(id).NameMember(), testing::AllOf(testing::Ne(""), testing::Ne(UseProfile::NamePlayer())));
  }
}

// The waiting box gives up before 41 seconds, and the answer comes at 50, when the player is
// already in a level. The race starts, but no screen may open over the board.
TEST_F(SpaceRace, ALateAnswerJoinsWithoutItsScreen) {
  LogIn();
  Play("service backend.ranking delay 50\n tap joinRaceBtn\n wait 41\n expect hidden WaitingBox\n level 4\n wait 12");
  EXPECT_TRUE(RaceSpaceChallenge::IsRacing());
  Play("expect hidden SpaceRaceChallengeBox\n expect hidden WaitingBox");
}

// The second request goes out at 41 seconds and is answered at about 91, after the first answer
// has started the race. Waiting 55 seconds passes that moment, and the two levels must survive it.
TEST_F(SpaceRace, ALateAnswerLeavesARunningRaceAlone) {
  LogIn();
  Play("service backend.ranking delay 50\n tap joinRaceBtn\n wait 41\n tap joinRaceBtn");
  Play("until pref is_raccing_race_challenge 1");
  Race().AddItem(2);
  Pass(55);
  EXPECT_EQ(Race().playerRace.CurrentLevelPass(), 2);
}

TEST_F(SpaceRace, ThePopupBeforeALevelInvitesAndThenShowsTheStandings) {
  Play("tap JoinSpaceRaceBox/closeBtn\n wait 1");
  PlayCampainBox::Setup();
  Play("tap PlayCampainBox/joinRaceBtn\n tap SpaceRaceChallengeBox/closeBtn\n wait 1\n expect hidden PlayCampainBox");
  PlayCampainBox::Setup();
  Play("until text rankingObj/nameMemberTxt You\n expect hidden joinRaceObj");
}

}  // namespace
}  // namespace pelmora
