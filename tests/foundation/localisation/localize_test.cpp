/*
 * Checks that texts follow the chosen language: labels that are already on screen, and the times
 * and numbers that code formats itself. A label holds its key, not its text, so a change of
 * language can look the text up again.
 */
#include "foundation/localisation/localize.h"

#include "engine/graphics/label.h"
#include "engine/storage/prefs.h"
#include "foundation/localisation/localize_service.h"
#include "foundation/util/time_manager.h"
#include "support/engine_test.h"

namespace pelmora {

using LocalizeTest = EngineTest;

TEST_F(LocalizeTest, ALabelKeepsItsKeyAndFollowsTheLanguage) {
  // A stored language that doesn't exist falls back to English instead of being used as a table
  // name.
  Prefs::SetString("Language", "../nonsense");
  LocalizeService::Instance().Init();
  const Label& label = Localized(Node::MakeRoot("label").Add<Label>("s_gift_coin"));
  EXPECT_EQ(label.Text(), "Coins");
  Step();
  TextTable::Select("German");
  // Merging adds the German text and keeps the entries that are already loaded.
  TextTable::Load("Key,German\ns_gift_coin,Taler\n", /*merge=*/true);
  LocalizeService::ChangeLanguage(SystemLanguage::German);
  EXPECT_EQ(label.Text(), "Taler");
}

// Countdowns and counts are written the way the player's language writes them, from its own table.
TEST_F(LocalizeTest, CountdownsAndNumbersFollowTheLanguage) {
  LocalizeService::Instance().Init();
  constexpr int64_t kSeason = 25 * TimeManager::kSecondsPerDay + 11 * TimeManager::kSecondsPerHour + 59 * 60;
  // Two hours and five minutes: ShowTime5 writes both parts, with the minutes padded to 05, while
  // ShowTime4 drops the minutes.
  constexpr int64_t kLives = 2 * TimeManager::kSecondsPerHour + 5 * 60;
  struct Case {
    SystemLanguage language;
    const char *season, *lives, *reward, *coins;
  };
  for (const Case& each : {Case{SystemLanguage::English, "25d 11h 59m", "2h:05", "2h", "123,456"},
                           {SystemLanguage::German, "25T 11h 59m", "2h:05", "2h", "123.456"},
                           {SystemLanguage::Russian, "25д 11ч 59м", "2ч:05", "2ч", "123\u00a0456"},
                           {SystemLanguage::Japanese, "25日11時間59分", "2時間05分", "2時間", "123,456"}}) {
    LocalizeService::ChangeLanguage(each.language);
    EXPECT_EQ(TimeManager::ShowTime6(kSeason), each.season) << EnumName(each.language);
    EXPECT_EQ(TimeManager::ShowTime5(kLives), each.lives) << EnumName(each.language);
    EXPECT_EQ(TimeManager::ShowTime4(kLives), each.reward) << EnumName(each.language);
    EXPECT_EQ(LocalizedNumber(123456), each.coins) << EnumName(each.language);
    // Below a day a countdown is a clock in every language, and small counts need no grouping.
    EXPECT_EQ(TimeManager::ShowTime6(kLives), "2:05:00");
    EXPECT_EQ(LocalizedNumber(-999), "-999");
  }
}

}  // namespace pelmora
