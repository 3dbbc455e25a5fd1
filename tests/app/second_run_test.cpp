#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "drive/player.h"
#include "drive/script.h"
#include "engine/core/contain.h"
#include "engine/storage/prefs.h"
#include "foundation/profile/use_profile.h"
#include "foundation/profile/v_prefs.h"
#include "online/login_controller.h"
#include "online/player_data.h"
#include "services/config/remote_config_controller.h"
#include "shell/game_controller.h"
#include "shell/game_services.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

// Finds the way through four levels and home, as a player who takes every free gift and spends nothing.
constexpr std::string_view kFourLevels = R"(
  include long/_habits.play
  start
  repeat 1 4 long/_play_level.play
  proceed scene HomeScene
  wait 2
)";

using Saves = std::map<std::string, std::string>;

Saves AllSaves() {
  Saves saves;
  for (const std::string& key : Prefs::Keys()) saves[key] = Prefs::Describe(key).value_or("");
  return saves;
}

// One whole run of the game in this process, on a data folder of its own, with the driver's seed and clock.
Saves PlayOnce(std::string_view script, const std::function<void()>& atStart = [] {}) {
  TempFolder folder;
  drive::Player player(drive::PlayerOptions::Repeatable(folder.Path()));
  atStart();
  std::istringstream lines{std::string(script)};
  const drive::ScriptReader reader{.run = [&player](const std::string& command) { player.Run(command); }};
  reader.Read(lines, PELMORA_SOURCE_DIR "/tests/flows/(test)");
  Saves saves = AllSaves();
  EXPECT_THAT(TakeContainedFailures(), testing::IsEmpty());
  return saves;
}

// What a run keeps for itself goes with it: a second run in the same process plays the same script to the same
// saves, and starts with none of the first run's controllers, notices or flags.
TEST(SecondRun, BeginsFromNothingAndPlaysAsTheFirstDid) {
  int notices = 0;
  const Saves first = PlayOnce(kFourLevels, [&notices] {
    GameServices::ThisRun().remoteReady.Listen({Owner::Forever(), [&notices] { ++notices; }});
  });
  ASSERT_EQ(notices, 1);

  const Saves second = PlayOnce(kFourLevels, [] {
    EXPECT_FALSE(GameController::Instance());
    EXPECT_FALSE(PlayerData::ThisRun().live);
    EXPECT_EQ(GameController::ThisRun().currentScene, SceneType::StartLoading);
    EXPECT_FALSE(LoginController::IsConnected());
    EXPECT_FALSE(RemoteConfigController::ThisRun().isFetchDone);
    EXPECT_FALSE(VPrefs::ThisRun().isCanChangeVersion);
    EXPECT_EQ(UseProfile::ThisRun().NumberOfAdsInPlay, 0);
  });
  EXPECT_EQ(notices, 1) << "a listener of the first run heard the second";
  for (const auto& [key, value] : first) EXPECT_EQ(second.contains(key) ? second.at(key) : "(none)", value) << key;
  for (const auto& [key, value] : second) EXPECT_TRUE(first.contains(key)) << key << " only in the second run";
}

}  // namespace
}  // namespace pelmora
