#include "board/configs.h"
#include "classic/front_end_configs.h"
#include "engine/storage/prefs.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using Help = FrontEndConfigs::ITEMHELP_TYPE;

// Everything that the front end stores, numbers and texts alike.
constexpr std::string_view kStoredKeys[] = {
    "coin",
    "UNDO",
    "SUGGEST",
    "SHUFFLE",
    "piggyBank",
    "chest_countStar",
    "levelStar",
    "CURR_LEVEL",
    "spin_lastTime",
    "daily_freecoin",
    "daily_videocoin",
    "daily_videocoin_count",
    "daily_freerevive",
    "remove_Ad",
    "music",
    "sound",
    "rate",
    "tut_1",
    "tut_2",
    "iap_removead",
};

// The whole game, started as `--front-end` starts it.
class FrontEndPrefsTest : public GameTest {
 protected:
  FrontEndPrefsTest() : GameTest([](drive::PlayerOptions& options) { options.app.frontEnd = "menu"; }) {}
};

class BadFrontEndPrefs : public FrontEndPrefsTest, public testing::WithParamInterface<const char*> {};

// Every key holds the same garbage; the menu, its popups and a level of "Play" still play, and every count it keeps
// reads as a count.
TEST_P(BadFrontEndPrefs, LeaveTheFrontEndPlayable) {
  for (const std::string_view key : kStoredKeys) player.Run(fmt::format("pref {} {}", key, GetParam()));
  Play(R"(
    start
    until scene Menu
    wait 3
    monkey 40
    front play 2
    front win
    monkey 40)");
  FrontEndConfigs::GetCurrLevel();
  EXPECT_GE(FrontEndConfigs::ThisRun().currLevel, 1);
  EXPECT_GE(FrontEndConfigs::GetCoin(), 0);
  EXPECT_GE(Configs::GetPiggyBank(), 0);
  EXPECT_THAT(FrontEndConfigs::GetChestCountStar(),
              testing::AllOf(testing::Ge(0), testing::Le(FrontEndConfigs::ThisRun().CHEST_STAR_MAX)));
  for (const Help help : EnumValues<Help>()) EXPECT_GE(FrontEndConfigs::GetCount_ItemHelp(help), 0) << EnumName(help);
  for (const char* day : {"daily_freecoin", "daily_videocoin", "daily_freerevive"}) {
    EXPECT_LE(Prefs::GetInt(day), FrontEndConfigs::GetCurrDayTime()) << day;
  }
  EXPECT_LE(FrontEndConfigs::GetSpinLastTime(), FrontEndConfigs::GetTimeStamp());
}

INSTANTIATE_TEST_SUITE_P(, BadFrontEndPrefs,
                         testing::Values("text junk", "text {\"x\":[", "text 99999999999", "int -7", "int 2000000000",
                                         "float 1e30"));

// One damaged count starts again from its default, a day ahead is taken for today, and the rest stays as stored.
TEST_F(FrontEndPrefsTest, OnlyWhatIsDamagedIsForgotten) {
  Play(R"(
    pref coin int -7
    pref UNDO int 12
    pref CURR_LEVEL int 5
    pref chest_countStar int 3
    pref daily_freecoin int 2000000000
    start
    until scene Menu
    expect absent coin
    expect pref UNDO 12
    expect pref CURR_LEVEL 5
    expect pref chest_countStar 3)");
  EXPECT_EQ(Prefs::GetInt("daily_freecoin"), FrontEndConfigs::GetCurrDayTime());
}

}  // namespace
}  // namespace pelmora
