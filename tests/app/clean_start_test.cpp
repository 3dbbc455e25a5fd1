/*
 * Starts the game once for each pairing of three lines with fifteen languages, 45 cases in all,
 * and expects a log without trouble. The line sets the launch options in the fixture's constructor
 * and the scene to wait for in the test, while the language is saved as a preference before the
 * start.
 */
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/game_test.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

struct CleanStart {
  const char* line;
  const char* language;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// messages.
void PrintTo(const CleanStart& start, std::ostream* out) { *out << start.line << " in " << start.language; }

// Listens from before the game is made, so that what its set-up logs counts as well.
class TroubleHeard {
 protected:
  LogCapture trouble{Log::Level::Warning};
};

// The order of the bases matters: they are constructed from left to right, so the capture is
// running before GameTest is built, and it is destroyed after it.
class CleanStartTest : public TroubleHeard, public GameTest, public testing::WithParamInterface<CleanStart> {
 protected:
  CleanStartTest()
      : GameTest([](drive::PlayerOptions& options) {
          // GetParam is static and its value is set before the fixture is made, so it can be
          // called while the bases are still under construction.
          const std::string line = GetParam().line;
          options.app.isBirds = line == "birds";
          if (line == "front end") options.app.frontEnd = "menu";
        }) {}
};

// A normal start of each line, in each language, writes no warning and no error.
TEST_P(CleanStartTest, WritesNoWarningAndNoError) {
  const std::string line = GetParam().line;
  Play(fmt::format("pref Language text {}\nstart", GetParam().language));
  Play(line == "front end" ? "until scene Menu" : "until scene GamePlay\nuntil state Playing");
  // Leaves time for warnings that come only after the scene is up.
  Pass(2);
  EXPECT_THAT(trouble.Lines(), testing::IsEmpty());
}

std::vector<CleanStart> EachLineInEachLanguage() {
  std::vector<CleanStart> starts;
  for (const char* line : {"main", "birds", "front end"}) {
    for (const char* language :
         {"Arabic", "Chinese", "English", "French", "German", "Indonesian", "Italian", "Japanese", "Korean",
          "Portuguese", "Russian", "Spanish", "Thai", "Turkish", "Vietnamese"}) {
      starts.push_back({line, language});
    }
  }
  return starts;
}

INSTANTIATE_TEST_SUITE_P(EachLine, CleanStartTest, testing::ValuesIn(EachLineInEachLanguage()),
                         [](const testing::TestParamInfo<CleanStart>& start) {
                           std::string name = std::string(start.param.line) + start.param.language;
                           // Test names may not contain spaces, so "front end" with Thai becomes
                           // "frontendThai".
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
}  // namespace pelmora
