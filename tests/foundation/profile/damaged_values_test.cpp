/*
 * Stores impossible values beside valid ones and checks which keys survive the cleaning. A zero
 * item count stays, as does the negative value under a key without a known rule, while level 0
 * goes.
 */
#include "foundation/profile/damaged_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/prefs.h"
#include "services/config/config.h"

namespace pelmora {
namespace {

TEST(DamagedValues, OnlyWhatNoPlayCanLeadToIsForgotten) {
  for (const char* key : {"Coin", "Health", "num_item_FanItem", "current_num_hammer_story_", "marker"}) {
    Prefs::SetInt(key, -1);
  }
  Prefs::SetInt("CURRENT_LEVEL", 0);
  Prefs::SetInt("days_played", 2147483647);
  Prefs::SetInt("num_item_IceItem", 0);
  Prefs::SetString("name", "Ada");
  Config::VersionFirstInstall();

  ForgetDamagedValues();

  EXPECT_THAT(Prefs::Keys(), testing::ElementsAre("VERSION_FIRST_INSTALL", "marker", "name", "num_item_IceItem"));
}

}  // namespace
}  // namespace pelmora
