/*
 * Runs the driver's commands through an Install on a temporary data folder and checks what
 * survives when the game's process ends by "quit", by "kill" or by a crash. Three words of its own
 * extend the driver's vocabulary: two conditions that read the clock and the network from inside
 * the game, and a command that kills the process. Each test is a sequence in which later commands
 * rely on what earlier ones stored, so the order of the strings matters.
 */
#include "drive/install.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "drive/vocabulary.h"
#include "engine/time/clock.h"
#include "platform/reachability/reachability.h"
#include "support/temp_folder.h"

namespace pelmora::drive {
namespace {

// The second part of the Finding is what was really there, so that a failed expectation can show
// it beside the words that were asked for.
Finding IsWorld(Arguments& arguments) {
  const std::string world = Clock::Now().ToIso() + (Reachability::Get().IsReachable() ? " online" : " offline");
  return {world == arguments.Rest(), world};
}

const Word<Condition> kWorld("world", {IsWorld});
Finding IsDeviceAhead(Arguments& arguments) {
  const std::string ahead = std::to_string((Clock::DeviceNow() - Clock::Now()).WholeSeconds());
  return {ahead == arguments.Rest(), ahead};
}

const Word<Condition> kDeviceAhead("deviceahead", {IsDeviceAhead});
// SIGKILL cannot be caught, so nothing in the game gets to save or clean up.
const Word<Command> kCrash("crash", {[](Player&, Arguments&) { std::raise(SIGKILL); }});

class InstallTest : public testing::Test {
 protected:
  // Declared before the install, so that the folder exists when the install is made and is removed
  // only after the install is gone.
  TempFolder dataFolder;
  Install install{PlayerOptions::Repeatable(dataFolder.Path())};
};

TEST_F(InstallTest, SavesClockAndScriptedServicesOutliveTheProcess) {
  // The clock is set to 08:00:00 before the quit and moved on by 90 seconds before the kill, hence
  // 08:01:30 in the last expectation; "offline" comes from the scripted network.
  for (const char* command :
       {"pref a int 1", "service network off", "clock 2030-01-01T08:00:00", "quit", "expect pref a 1", "pref a int 2",
        "clock +90", "kill", "expect pref a 2", "expect world 2030-01-01T08:01:30 offline", "quit"}) {
    ASSERT_NO_THROW(install.Run(command)) << command;
  }
}

TEST_F(InstallTest, TheDevicesClockStaysApartAcrossProcessesAndAPreferenceCanBeDeleted) {
  // Changes to the device's clock add up across processes: 3600 - 600 = 3000 seconds ahead of the
  // game's clock, also after the kill.
  for (const char* command : {"device clock +3600", "quit", "device clock -600", "expect deviceahead 3000", "kill",
                              "expect deviceahead 3000", "pref a int 1", "pref a absent", "expect absent a"}) {
    ASSERT_NO_THROW(install.Run(command)) << command;
  }
}

TEST_F(InstallTest, ATallyOutlivesKillsAndWipesAndMatchesOnlyAWholeTally) {
  // Two tallies are taken, 50 coins with 0 items and 20 coins with 3. After the wipe each pair is
  // stored again and has to match one of them.
  for (const char* command : {"pref Coin int 50", "pref num_item_MangetItem int 0", "tally before", "pref Coin int 20",
                              "pref num_item_MangetItem int 3", "tally after", "kill", "wipe", "pref Coin int 50",
                              "pref num_item_MangetItem int 0", "expect tallied before after", "pref Coin int 20",
                              "pref num_item_MangetItem int 3", "expect tallied before after"}) {
    ASSERT_NO_THROW(install.Run(command)) << command;
  }
  // A failure ends the game's process, as it ends a script.
  const auto failure = [&](const char* command) {
    std::string what = "no failure";
    try {
      install.Run(command);
    } catch (const std::exception& error) {
      what = error.what();
    }
    install.Run("kill");
    return what;
  };
  // Now 20 coins go with 0 items: the coins fit only "after" and the items only "before", so
  // neither tally matches as a whole and the message lists what differs from each.
  install.Run("pref num_item_MangetItem int 0");
  EXPECT_EQ(failure("expect tallied before after"), "from before: coins 50 → 20; from after: MangetItem 3 → 0");
  install.Run("pref Coin int -5");
  EXPECT_EQ(failure("expect tallied before"), "the count of coins is -5");
  EXPECT_THAT(failure("expect tallied missing"), testing::HasSubstr("there is no tally \"missing\""));
}

// Mend: a whole number beyond an int makes a save as damaged as one from outside, which the next start reads as such;
// a number that neither kind holds is refused.
TEST_F(InstallTest, APreferenceTakesEveryWholeNumberOf64Bits) {
  // 5000000000 is above the highest int, 2147483647, and b is the lowest number of 64 bits; both
  // are stored but read as absent after the restart. c is the lowest int itself and stays.
  for (const char* command :
       {"pref a int 5000000000", "expect pref a 5000000000", "pref b int -9223372036854775808",
        "pref c int -2147483648", "kill", "expect absent a", "expect absent b", "expect pref c -2147483648"}) {
    ASSERT_NO_THROW(install.Run(command)) << command;
  }
  // A failure ends the game's process, as it ends a script.
  for (const auto& [command, failure] :
       {std::pair{"pref d int 9223372036854775808", "is not a whole number of 64 bits"},
        std::pair{"pref e float 1e300", "is beyond a float"}}) {
    EXPECT_THAT([&] { install.Run(command); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(failure)));
    install.Run("kill");
  }
}

TEST_F(InstallTest, ACrashIsAFailure) {
  EXPECT_THAT([&] { install.Run("crash"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("crashed")));
}

}  // namespace
}  // namespace pelmora::drive
