/*
 * Checks that each merge adds 5 coins to the stored bank up to 2000, and that listeners hear only
 * real changes: 1997, 2000, then silence.
 */
#include <gtest/gtest.h>

#include "board/configs.h"
#include "engine/storage/prefs.h"

namespace pelmora {

TEST(PiggyBankTest, TheFirstMergeAddsToWhatIsStoredUpToTheMaximum) {
  int changes = 0;
  Configs::ThisRun().OnChange_PiggyBank_Coin.Listen({Owner::Forever(), [&] { ++changes; }});
  Prefs::SetInt("piggyBank", 1992);
  for (const int expected : {1997, 2000, 2000}) {
    Configs::AddPiggyBank_Coin();
    EXPECT_EQ(Prefs::GetInt("piggyBank"), expected);
  }
  EXPECT_EQ(changes, 2);
}

}  // namespace pelmora
