/*
 * Covers the stored profile and what is built on it: lives, gifts, reward draws, spending reports
 * and the skill level. Values live in the preferences and much of their meaning depends on time,
 * so the tests write a state, move the clock and read again. Reading can itself change the state,
 * for example by refilling lives or replacing a damaged date, which makes the order of the reads
 * part of each check.
 */
#include "app/loading_scene_view.h"
#include "app/outside_services.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text_table.h"
#include "engine/time/clock.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/reward_random.h"
#include "foundation/profile/use_profile.h"
#include "foundation/profile/v_prefs.h"
#include "platform/analytics/local/local_analytics.h"
#include "services/analytics/analytics_controller.h"
#include "services/segments/segment_controller.h"
#include "services/skill/skill_user_controller.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using testing::HasSubstr;

class ProfileTest : public EngineTest {
 protected:
  ProfileTest() {
    PickOutsideServices();
    NameHooksBelow();
  }

  // The config is written before Init, and the number of rows sets the highest skill, rows - 1.
  static SkillUserController& StartSkill(const char* conditions, size_t rows = 8) {
    *CurrentSegment().skillUserData.config = {.isActive = true, .datas = std::vector<SkillUserData>(rows)};
    auto& skill = Node::MakeRoot("skill").Add<SkillUserController>(*Json::Parse(conditions));
    skill.Init();
    return skill;
  }
};

// The first write happens while counting is off and leaves the version at 0. The damaged text then
// counts as 0, and of the three writes that follow only coins and level are counted, which gives
// 2.
TEST_F(ProfileTest, OnlyCountedWritesRaiseTheVersionAndOnlyWhileCountingIsOn) {
  UseProfile::SetCoin(1);
  EXPECT_EQ(UseProfile::VersionData(), 0);
  Prefs::SetString("version_data", "junk");
  VPrefs::ThisRun().isCanChangeVersion = true;
  UseProfile::SetCoin(2);
  UseProfile::SetCurrentLevel(2);
  UseProfile::SetNumPlayedInDay(2);
  EXPECT_EQ(Prefs::GetString("version_data"), "2");
}

TEST_F(ProfileTest, ADamagedDateReadsAsAbsentAndIsReplaced) {
  Prefs::SetString("LAST_TIME_ONLINE", "Tuesday");
  const DateTime yesterday = Clock::Now().AddDays(-1);
  EXPECT_EQ(UseProfile::LastTimeOnline(), yesterday);
  Clock::Advance(60);
  // The first read stored its answer; otherwise the date would have moved on with the clock by a
  // minute.
  EXPECT_EQ(UseProfile::LastTimeOnline(), yesterday);

  Prefs::SetString("Last_Time_PlayFab", "03.04.27");
  EXPECT_EQ(UseProfile::LastTimePlayFab(), DateTime::Min());
  UseProfile::SetLastTimePlayFab({2027, 3, 4, 5, 6, 7});
  EXPECT_EQ(Prefs::GetString("Last_Time_PlayFab"), "2027-03-04T05:06:07");
}

// Until the remote sections are settled the refill time may still change, so no life is given even
// though the local time has run out.
TEST_F(ProfileTest, LivesWaitForThisRunsRefillTimeBeforeTheyRefill) {
  SegmentController::AwaitRemoteSections();
  UseProfile::SetHealth(0);
  UseProfile::StartRefillClock();
  Clock::Advance(CurrentSegment().coreGameData.config->healthConfig.timeReFillHealth + 1);
  EXPECT_EQ(UseProfile::Health(), 0);
  SegmentController::Init();
  EXPECT_EQ(UseProfile::Health(), 5);
}

TEST_F(ProfileTest, LivesRefillToTheCapAndStandStillWhileUnlimited) {
  CurrentSegment().coreGameData.config->healthConfig.timeReFillHealth = 100;
  UseProfile::SetHealth(0);
  UseProfile::StartRefillClock();
  Clock::Advance(99);
  EXPECT_EQ(UseProfile::Health(), 0);
  Clock::Advance(2);
  // The cap rises after the time has run out but before lives are read, and the refill is worked
  // out on reading, so it goes up to 8 and not 5.
  GiftDatabase::Claim(GiftType::GoldName, 1);
  EXPECT_EQ(UseProfile::Health(), 8);
  EXPECT_FALSE(UseProfile::IsRefillHealth());

  UseProfile::SetHealth(2);
  // Two grants of 30 seconds add up to 60. While they run, lives read as the full cap and the
  // write of 1 has no effect, so one second after the end the old 2 is back.
  for (int i = 0; i < 2; ++i) GiftDatabase::Claim(GiftType::Health, 30, Reason::none, /*isUnlimited=*/true);
  UseProfile::SetHealth(1);
  Clock::Advance(59);
  EXPECT_EQ(UseProfile::Health(), 8);
  Clock::Advance(2);
  EXPECT_EQ(UseProfile::Health(), 2);
}

TEST_F(ProfileTest, UnlimitedTimeFreesTheLightningButNeverTheMagnet) {
  for (const auto& [type, left] : {std::pair(GiftType::MangetItem, 3), {GiftType::LightElectricItem, 3}}) {
    GiftDatabase::Claim(type, 600, Reason::none, /*isUnlimited=*/true);
    GiftDatabase::Claim(type, -1);
    EXPECT_EQ(UseProfile::GetNumItem(type), left) << EnumName(type);
  }
  EXPECT_EQ(Prefs::GetInt("num_item_MangetItem"), 3);
  UseProfile::UseItem(GiftType::MangetItem, true);
  EXPECT_TRUE(UseProfile::IsUseItem(GiftType::MangetItem));
  // Running out of an item also clears its selection, so an item that is no longer owned cannot
  // stay chosen for the next level.
  UseProfile::SetItem(GiftType::MangetItem, 0);
  EXPECT_FALSE(UseProfile::IsUseItem(GiftType::MangetItem));
}

// The amount is reported without its sign, as 50, because the sink already tells the direction.
// The frames let the event reach the journal before it is read.
TEST_F(ProfileTest, SpendingIsReportedAsASinkWithItsReason) {
  AnalyticsController::SetFirebaseInitialized(true);
  GiftDatabase::Claim(GiftType::Coin, -50, Reason::in_campain_level);
  Step(2);
  EXPECT_EQ(UseProfile::Coin(), 150);
  ASSERT_FALSE(LocalAnalytics::ReadJournal().empty());
  EXPECT_THAT(LocalAnalytics::ReadJournal().back().Dump(),
              AllOf(HasSubstr("Sink"), HasSubstr("\"50\""), HasSubstr("in_campain_level")));
}

TEST_F(ProfileTest, EveryGiftHasAPictureAndTexts) {
  for (const GiftType type : EnumValues<GiftType>()) {
    if (type == GiftType::None) continue;
    const Gift* const gift = GiftDatabase::GetGift(type);
    ASSERT_TRUE(gift) << EnumName(type);
    EXPECT_TRUE(Sprite::Exists(gift->giftSprite) && TextTable::Has(gift->nameGift) && TextTable::Has(gift->detailGift))
        << EnumName(type);
  }
}

// The amount of each row is its index, so picks can be counted by it. A weight of 3 among 4 should
// take 3000 of 4000 draws, and the margin of 150 is over five standard deviations; a weight of 0
// is never drawn.
TEST_F(ProfileTest, ThePickFollowsTheWeights) {
  EXPECT_FALSE(PickReward({}));
  const std::vector<RewardRandom> table = {{GiftType::Coin, 0, 0}, {GiftType::Coin, 1, 1}, {GiftType::Coin, 2, 3}};
  std::array<int, 3> picks{};
  for (int i = 0; i < 4000; ++i) ++picks.at(PickReward(table)->amount);
  EXPECT_EQ(picks[0], 0);
  EXPECT_NEAR(picks[2], 3000, 150);
}

TEST_F(ProfileTest, LossesLowerTheSkillAndCleanWinsRaiseItToTheLastRow) {
  SkillUserController& skill =
      StartSkill(R"([{"typeCondition": "NumberLoseLevel"}, {"typeCondition": "WinLevelNoUseItem"}])");
  for (const int expected : {5, 5, 4, 4}) {
    skill.OnLevelLost();
    skill.OnLevelStart();
    EXPECT_EQ(SkillUserController::CurrentSkill(), expected);
  }
  // The first, third and fifth wins each raise the skill by one. The seventh would lead to 8, but
  // eight rows end at index 7.
  for (const int expected : {5, 5, 6, 6, 7, 7, 7}) {
    skill.OnLevelWon(/*usedBooster=*/false);
    skill.OnWinPaid(3);
    skill.OnLevelStart();
    EXPECT_EQ(SkillUserController::CurrentSkill(), expected);
  }
}

TEST_F(ProfileTest, TheLastSkillConditionOfEqualPriorityDecidesAndAShortTableIsSafe) {
  SkillUserController& skill = StartSkill(
      R"([{"typeCondition": "WinLevelNoUseItem", "levelCheck": 1}, {"typeCondition": "TimeWaitingLevel", "timeDelay": 9}])",
      2);
  // Both conditions are met by the second start: a clean win, and nine seconds of waiting. The
  // later entry decides, so the skill is 4. Reading the data then pulls it down to 1, the last of
  // the two rows.
  skill.OnLevelStart();
  skill.OnLevelWon(/*usedBooster=*/false);
  Clock::Advance(9);
  skill.OnLevelStart();
  EXPECT_EQ(SkillUserController::CurrentSkill(), 4);
  skill.GetCurrentSkillData();
  EXPECT_EQ(SkillUserController::CurrentSkill(), 1);
}

}  // namespace

}  // namespace pelmora
