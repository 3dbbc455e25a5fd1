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
const Word<Command> kCrash("crash", {[](Player&, Arguments&) { std::raise(SIGKILL); }});

class InstallTest : public testing::Test {
 protected:
  TempFolder dataFolder;
  Install install{PlayerOptions::Repeatable(dataFolder.Path())};
};

TEST_F(InstallTest, SavesClockAndScriptedServicesOutliveTheProcess) {
  for (const char* command :
       {"pref a int 1", "service network off", "clock 2030-01-01T08:00:00", "quit", "expect pref a 1", "pref a int 2",
        "clock +90", "kill", "expect pref a 2", "expect world 2030-01-01T08:01:30 offline", "quit"}) {
    ASSERT_NO_THROW(install.Run(command)) << command;
  }
}

TEST_F(InstallTest, TheDevicesClockStaysApartAcrossProcessesAndAPreferenceCanBeDeleted) {
  for (const char* command : {"device clock +3600", "quit", "device clock -600", "expect deviceahead 3000", "kill",
                              "expect deviceahead 3000", "pref a int 1", "pref a absent", "expect absent a"}) {
    ASSERT_NO_THROW(install.Run(command)) << command;
  }
}

TEST_F(InstallTest, ACrashIsAFailure) {
  EXPECT_THAT([&] { install.Run("crash"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("crashed")));
}

}  // namespace
}  // namespace pelmora::drive
