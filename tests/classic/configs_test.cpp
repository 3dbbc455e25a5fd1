/*
 * Checks the front end's saved economy: its defaults, best stars, daily limits, wheel time and
 * shop purchases. Values live both in stored preferences and in the fields of ThisRun(), so the
 * tests set or clear one side and read the other. Time is simulated where a day must pass.
 */
#include "classic/front_end_configs.h"
#include "engine/storage/prefs.h"
#include "engine/time/clock.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class ConfigsTest : public EngineTest {};

TEST_F(ConfigsTest, AFreshInstallStartsWithTheGivenEconomy) {
  // These three are called for their effect on ThisRun(), whose sound, music and level fields are
  // read further down.
  FrontEndConfigs::GetSound();
  FrontEndConfigs::GetMusic();
  FrontEndConfigs::GetCurrLevel();
  EXPECT_EQ(FrontEndConfigs::GetCoin(), 100);
  EXPECT_EQ(FrontEndConfigs::GetCount_ItemHelp(FrontEndConfigs::ITEMHELP_TYPE::UNDO), 3);
  EXPECT_EQ(FrontEndConfigs::GetCount_ItemHelp(FrontEndConfigs::ITEMHELP_TYPE::SUGGEST), 4);
  EXPECT_EQ(FrontEndConfigs::GetCount_ItemHelp(FrontEndConfigs::ITEMHELP_TYPE::SHUFFLE), 4);
  EXPECT_TRUE(FrontEndConfigs::ThisRun().isSound && FrontEndConfigs::ThisRun().isMusic);
  EXPECT_EQ(FrontEndConfigs::ThisRun().currLevel, 1);
  EXPECT_TRUE(FrontEndConfigs::GetTut_2_Finished());
  EXPECT_FALSE(FrontEndConfigs::GetTut_1_Finished() || FrontEndConfigs::GetRemoveAd() || FrontEndConfigs::GetRate());
  EXPECT_EQ(FrontEndConfigs::GetDaily_VideoCoin_Count(), 10);
}

TEST_F(ConfigsTest, BestStarsKeepTheHigherCountAndSurviveTheirText) {
  // The dictionary is shared state, so it is emptied first, and again after saving so that the
  // stars can only come back from the stored text.
  FrontEndConfigs::ThisRun().currDic_LevelStars.clear();
  FrontEndConfigs::SetLevelStar(4, 2);
  FrontEndConfigs::SetLevelStar(4, 1);
  FrontEndConfigs::SetLevelStar(1, 3);
  EXPECT_EQ(Prefs::GetString("levelStar"), R"(["1_3","4_2"])");
  FrontEndConfigs::ThisRun().currDic_LevelStars.clear();
  FrontEndConfigs::GetLevelStar();
  EXPECT_EQ(FrontEndConfigs::LevelStar(4), 2);
  EXPECT_EQ(FrontEndConfigs::LevelStar(9), 0);
  // Three stars on level 1 and two on level 4 make five; the later, lower result on level 4
  // doesn't count.
  EXPECT_EQ(FrontEndConfigs::GetCountStars(), 5);
}

// Stored text that does not parse is skipped, entry by entry, and a level listed twice keeps its higher count.
TEST_F(ConfigsTest, BestStarsOfDamagedTextKeepWhatReads) {
  // Dropped are "x_2" for its level, "5" and "3_" for the missing count, and 7 for not being text.
  // Level 2 keeps 3 over 1.
  EXPECT_THAT(ParseLevelStars(R"(["1_3","x_2","5","2_1","2_3",7,"3_"])"), ElementsAre(Pair(1, 3), Pair(2, 3)));
  EXPECT_THAT(ParseLevelStars("not a list"), IsEmpty());
  // Valid JSON that is not a list gives no stars either.
  EXPECT_THAT(ParseLevelStars(R"({"1_3": 1})"), IsEmpty());
}

TEST_F(ConfigsTest, AWheelTimeThatDoesNotParseReadsAsNoTurnYet) {
  Prefs::SetString("spin_lastTime", "yesterday");
  EXPECT_EQ(FrontEndConfigs::GetSpinLastTime(), 0);
  EXPECT_TRUE(FrontEndConfigs::CheckSpinAvaiable());
  FrontEndConfigs::SetSpin_LastTime();
  EXPECT_EQ(FrontEndConfigs::GetSpinLastTime(), FrontEndConfigs::GetTimeStamp());
  EXPECT_FALSE(FrontEndConfigs::CheckSpinAvaiable());
}

TEST_F(ConfigsTest, SettersKeepTheirLimits) {
  FrontEndConfigs::ThisRun().currLevel = 5;
  // A level below the current one writes nothing at all, so progress can't go back.
  FrontEndConfigs::SetCurrLevel(3);
  EXPECT_FALSE(Prefs::Has("CURR_LEVEL"));
  FrontEndConfigs::SetCurrLevel(6);
  EXPECT_EQ(Prefs::GetInt("CURR_LEVEL"), 6);
  // The chest's stars stop at 15.
  FrontEndConfigs::SetChestCountStar(20);
  EXPECT_EQ(FrontEndConfigs::GetChestCountStar(), 15);
  FrontEndConfigs::SetDaily_VideoCoin_Count(0);
  // A video count of 0 stays at 0 instead of going below.
  FrontEndConfigs::SetDaily_VideoCoin_AddCount();
  EXPECT_EQ(FrontEndConfigs::GetDaily_VideoCoin_Count(), 0);
}

TEST_F(ConfigsTest, ACoinItemRaisesTheCoinsAndTellsTheCounters) {
  int told = 0;
  FrontEndConfigs::ThisRun().OnChangeCoin.Listen({Owner::Forever(), [&](int coins) { told = coins; }});
  FrontEndConfigs::ThisRun().currCoin = 120;
  // Buying adds 50 to 120 and leaves the price of 999 out of the coins, as the exact 170 shows.
  FrontEndConfigs::BuySucces_ItemShop({.shopItemType = FrontEndConfigs::SHOPITEM::COIN, .countItem = 50, .price = 999});
  FrontEndConfigs::BuySucces_ItemShop({.shopItemType = FrontEndConfigs::SHOPITEM::SHUFFLE, .countItem = 2});
  EXPECT_EQ(FrontEndConfigs::GetCoin(), 170);
  EXPECT_EQ(told, 170);
  // The default of 4 plus the 2 bought.
  EXPECT_EQ(FrontEndConfigs::GetCount_ItemHelp(FrontEndConfigs::ITEMHELP_TYPE::SHUFFLE), 6);
  // The listener refers to a local variable and has no owner to end it, so it must be removed
  // before the test returns.
  FrontEndConfigs::ThisRun().OnChangeCoin.Clear();
}

TEST_F(ConfigsTest, TimesPrintAsHoursMinutesAndSeconds) {
  EXPECT_EQ(FrontEndConfigs::FormatTime(3725), "01:02:05");
  EXPECT_EQ(FrontEndConfigs::FormatTime(0), "00:00:00");
  // Hours run past 99 and don't wrap into days.
  EXPECT_EQ(FrontEndConfigs::FormatTime(360000), "100:00:00");
}

TEST_F(ConfigsTest, TheFirstDayOfAYearComesAfterTheLastOfTheYearBefore) {
  Clock::Simulate(DateTime(2027, 12, 31, 20));
  FrontEndConfigs::SetDaily_FreeCoin();
  EXPECT_FALSE(FrontEndConfigs::CheckDaily_FreeCoin());
  // Six hours after 20:00 is 02:00 on January 1.
  Clock::Advance(6 * 3600);
  // A day is the year times 10000 plus the day of the year, so 20280001 is greater than any day of
  // 2027 and a plain comparison orders them.
  EXPECT_EQ(FrontEndConfigs::GetCurrDayTime(), 2028 * 10000 + 1);
  EXPECT_TRUE(FrontEndConfigs::CheckDaily_FreeCoin());
}

}  // namespace
}  // namespace pelmora
