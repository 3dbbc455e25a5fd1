#include "board/configs.h"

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
  Configs::GetSound();
  Configs::GetMusic();
  Configs::GetCurrLevel();
  EXPECT_EQ(Configs::GetCoin(), 100);
  EXPECT_EQ(Configs::GetCount_ItemHelp(Configs::ITEMHELP_TYPE::UNDO), 3);
  EXPECT_EQ(Configs::GetCount_ItemHelp(Configs::ITEMHELP_TYPE::SUGGEST), 4);
  EXPECT_EQ(Configs::GetCount_ItemHelp(Configs::ITEMHELP_TYPE::SHUFFLE), 4);
  EXPECT_TRUE(Configs::ThisRun().isSound && Configs::ThisRun().isMusic);
  EXPECT_EQ(Configs::ThisRun().currLevel, 1);
  EXPECT_TRUE(Configs::GetTut_2_Finished());
  EXPECT_FALSE(Configs::GetTut_1_Finished() || Configs::GetRemoveAd() || Configs::GetRate());
  EXPECT_EQ(Configs::GetDaily_VideoCoin_Count(), 10);
}

TEST_F(ConfigsTest, BestStarsKeepTheHigherCountAndSurviveTheirText) {
  Configs::ThisRun().currDic_LevelStars.clear();
  Configs::SetLevelStar(4, 2);
  Configs::SetLevelStar(4, 1);
  Configs::SetLevelStar(1, 3);
  EXPECT_EQ(Prefs::GetString("levelStar"), R"(["1_3","4_2"])");
  Configs::ThisRun().currDic_LevelStars.clear();
  Configs::GetLevelStar();
  EXPECT_EQ(Configs::LevelStar(4), 2);
  EXPECT_EQ(Configs::LevelStar(9), 0);
  EXPECT_EQ(Configs::GetCountStars(), 5);
}

// Stored text that does not parse is skipped, entry by entry, and a level listed twice keeps its higher count.
TEST_F(ConfigsTest, BestStarsOfDamagedTextKeepWhatReads) {
  EXPECT_THAT(ParseLevelStars(R"(["1_3","x_2","5","2_1","2_3",7,"3_"])"), ElementsAre(Pair(1, 3), Pair(2, 3)));
  EXPECT_THAT(ParseLevelStars("not a list"), IsEmpty());
  EXPECT_THAT(ParseLevelStars(R"({"1_3": 1})"), IsEmpty());
}

TEST_F(ConfigsTest, AWheelTimeThatDoesNotParseReadsAsNoTurnYet) {
  Prefs::SetString("spin_lastTime", "yesterday");
  EXPECT_EQ(Configs::GetSpinLastTime(), 0);
  EXPECT_TRUE(Configs::CheckSpinAvaiable());
  Configs::SetSpin_LastTime();
  EXPECT_EQ(Configs::GetSpinLastTime(), Configs::GetTimeStamp());
  EXPECT_FALSE(Configs::CheckSpinAvaiable());
}

TEST_F(ConfigsTest, SettersKeepTheirLimits) {
  Configs::ThisRun().currLevel = 5;
  Configs::SetCurrLevel(3);
  EXPECT_FALSE(Prefs::Has("CURR_LEVEL"));
  Configs::SetCurrLevel(6);
  EXPECT_EQ(Prefs::GetInt("CURR_LEVEL"), 6);
  Configs::SetChestCountStar(20);
  EXPECT_EQ(Configs::GetChestCountStar(), 15);
  Configs::SetDaily_VideoCoin_Count(0);
  Configs::SetDaily_VideoCoin_AddCount();
  EXPECT_EQ(Configs::GetDaily_VideoCoin_Count(), 0);
}

TEST_F(ConfigsTest, ACoinItemRaisesTheCoinsAndTellsTheCounters) {
  int told = 0;
  Configs::ThisRun().OnChangeCoin.Listen({Owner::Forever(), [&](int coins) { told = coins; }});
  Configs::ThisRun().currCoin = 120;
  Configs::BuySucces_ItemShop({.shopItemType = Configs::SHOPITEM::COIN, .countItem = 50, .price = 999});
  Configs::BuySucces_ItemShop({.shopItemType = Configs::SHOPITEM::SHUFFLE, .countItem = 2});
  EXPECT_EQ(Configs::GetCoin(), 170);
  EXPECT_EQ(told, 170);
  EXPECT_EQ(Configs::GetCount_ItemHelp(Configs::ITEMHELP_TYPE::SHUFFLE), 6);
  Configs::ThisRun().OnChangeCoin.Clear();
}

TEST_F(ConfigsTest, TimesPrintAsHoursMinutesAndSeconds) {
  EXPECT_EQ(Configs::FormatTime(3725), "01:02:05");
  EXPECT_EQ(Configs::FormatTime(0), "00:00:00");
  EXPECT_EQ(Configs::FormatTime(360000), "100:00:00");
}

TEST_F(ConfigsTest, TheFirstDayOfAYearComesAfterTheLastOfTheYearBefore) {
  Clock::Simulate(DateTime(2027, 12, 31, 20));
  Configs::SetDaily_FreeCoin();
  EXPECT_FALSE(Configs::CheckDaily_FreeCoin());
  Clock::Advance(6 * 3600);
  EXPECT_EQ(Configs::GetCurrDayTime(), 2028 * 10000 + 1);
  EXPECT_TRUE(Configs::CheckDaily_FreeCoin());
}

}  // namespace
}  // namespace pelmora
