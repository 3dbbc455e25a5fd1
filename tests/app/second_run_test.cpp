#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "drive/player.h"
#include "drive/script.h"
#include "engine/core/contain.h"
#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "foundation/profile/use_profile.h"
#include "foundation/profile/v_prefs.h"
#include "online/login_controller.h"
#include "online/player_data.h"
#include "services/config/remote_config_controller.h"
#include "shell/game_controller.h"
#include "shell/game_services.h"
#include "support/log_capture.h"
#include "support/node_peer.h"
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
  print tree
)";

using Saves = std::map<std::string, std::string>;

Saves AllSaves() {
  Saves saves;
  for (const std::string& key : Prefs::Keys()) saves[key] = Prefs::Describe(key).value_or("");
  return saves;
}

// What a run leaves behind: its saves, what the driver printed of its screens, and its log.
struct Outcome {
  Saves saves;
  std::string shown;
  std::vector<std::string> logged;
};

using Line = std::function<void(drive::PlayerOptions&)>;

// The log of a run, but for what differs from one install to the next: its data folder and its own ids.
std::vector<std::string> AsAnyInstall(const std::vector<std::string>& lines, const std::string& folder) {
  static const std::regex kId("[0-9a-f]{32}");
  std::vector<std::string> alike;
  for (const std::string& line : lines)
    alike.push_back(std::regex_replace(ReplaceAll(line, folder, "(data)"), kId, "(id)"));
  return alike;
}

// What the driver prints while it lives. Only standard output is flushed, since another thread may hold a stream of
// its own, such as a server's pipe, in the middle of a read.
class PrintedLines {
 public:
  PrintedLines() : file(std::tmpfile()), saved(dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    dup2(fileno(file), STDOUT_FILENO);
  }
  ~PrintedLines() {
    Restore();
    std::fclose(file);
  }
  PrintedLines(const PrintedLines&) = delete;
  PrintedLines& operator=(const PrintedLines&) = delete;

  std::string Take() {
    Restore();
    std::string text;
    if (std::fseek(file, 0, SEEK_SET) != 0) throw std::runtime_error("what the driver printed cannot be read");
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    return text;
  }

 private:
  void Restore() {
    if (saved < 0) return;
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(std::exchange(saved, -1));
  }

  std::FILE* file;
  int saved;
};

// One whole run of the game in this process, on a data folder of its own, with the driver's seed and clock.
Outcome PlayOnce(std::string_view script, const Line& line = {}, const std::function<void()>& atStart = [] {}) {
  Outcome outcome;
  const LogCapture log;
  const TempFolder folder;
  drive::PlayerOptions options = drive::PlayerOptions::Repeatable(folder.Path());
  if (line) line(options);
  drive::Player player(options);
  atStart();
  // The test's own failures are printed after, not among what the script printed.
  std::string failure;
  PrintedLines printed;
  try {
    std::istringstream lines{std::string(script)};
    const drive::ScriptReader reader{.run = [&player](const std::string& command) { player.Run(command); }};
    reader.Read(lines, PELMORA_SOURCE_DIR "/tests/flows/(test)");
  } catch (const std::exception& thrown) {
    failure = thrown.what();
  }
  outcome.shown = printed.Take();
  EXPECT_EQ(failure, "");
  outcome.saves = AllSaves();
  outcome.logged = AsAnyInstall(log.Lines(), folder.Path().string());
  EXPECT_THAT(TakeContainedFailures(), testing::IsEmpty());
  return outcome;
}

void ExpectAlike(const Outcome& first, const Outcome& second) {
  for (const auto& [key, value] : first.saves) {
    EXPECT_EQ(second.saves.contains(key) ? second.saves.at(key) : "(none)", value) << key;
  }
  for (const auto& [key, value] : second.saves) {
    EXPECT_TRUE(first.saves.contains(key)) << key << " only in the second run";
  }
  EXPECT_EQ(second.shown, first.shown);
  EXPECT_EQ(second.logged, first.logged);
}

// What a run keeps for itself goes with it: a second run in the same process plays the same script to the same
// saves, screens and log, and starts with none of the first run's controllers, notices or flags.
TEST(SecondRun, BeginsFromNothingAndPlaysAsTheFirstDid) {
  int notices = 0;
  const Outcome first = PlayOnce(kFourLevels, {}, [&notices] {
    GameServices::ThisRun().remoteReady.Listen({Owner::Forever(), [&notices] { ++notices; }});
  });
  ASSERT_EQ(notices, 1);

  const Outcome second = PlayOnce(kFourLevels, {}, [] {
    EXPECT_FALSE(GameController::Instance());
    EXPECT_FALSE(PlayerData::ThisRun().live);
    EXPECT_EQ(GameController::ThisRun().currentScene, SceneType::StartLoading);
    EXPECT_FALSE(LoginController::IsConnected());
    EXPECT_FALSE(RemoteConfigController::ThisRun().isFetchDone);
    EXPECT_FALSE(VPrefs::ThisRun().isCanChangeVersion);
    EXPECT_EQ(UseProfile::ThisRun().NumberOfAdsInPlay, 0);
  });
  EXPECT_EQ(notices, 1) << "a listener of the first run heard the second";
  ExpectAlike(first, second);
}

// The menu, a level won and the next one asked for, ending as the player quits in the middle of a click, while the
// kit still holds every other button back.
constexpr std::string_view kFrontEnd = R"(
  pref chest_countStar int 14
  start
  until scene Menu
  wait 1
  print tree
  tap MenuManager/screen/btnPlay
  until scene Play
  front win
  until visible WinPopup2/popup/content/popupReward/btnClaim
  tap WinPopup2/popup/content/popupReward/btnClaim
  until visible WinPopup2/popup/content/popupAction/btnNextLevel
  print tree
  tap WinPopup2/popup/content/popupAction/btnNextLevel
)";

// Two bird levels, the second with its bomb.
constexpr std::string_view kBirds = R"(
  pref Coin int 500
  start
  level 1
  until state Playing
  print tree
  win
  until visible WinBox/nextBtn
  level 8
  until state Playing
  wait 1
  print tree
  win
  until visible WinBox/nextBtn
  print tree
)";

struct LineCase {
  std::string name;
  Line line;
  std::string_view script;

  friend void PrintTo(const LineCase& line, std::ostream* out) { *out << line.name; }
};

class SecondRunOfALine : public testing::TestWithParam<LineCase> {};

TEST_P(SecondRunOfALine, PlaysAsTheFirstDid) {
  const Outcome first = PlayOnce(GetParam().script, GetParam().line);
  ASSERT_FALSE(first.shown.empty());
  ExpectAlike(first, PlayOnce(GetParam().script, GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SecondRunOfALine,
    testing::Values(LineCase{"FrontEnd", [](drive::PlayerOptions& options) { options.app.frontEnd = "menu"; },
                             kFrontEnd},
                    LineCase{"Birds", [](drive::PlayerOptions& options) { options.app.isBirds = true; }, kBirds}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// The game-server client logs in at home as a player's button would, in each run anew, and the server hears the same
// from both.
TEST(SecondRun, TheGameServerClientLogsInAsTheFirstRunDid) {
  // The driver's time zone is chosen before the server's threads start.
  drive::PlayerOptions::Repeatable({});
  const NodePeer peer("online/game_server/peer.mjs", {"login_ok"});
  const std::string script = fmt::format(R"(
    pref CURRENT_LEVEL int 7
    include online/_go_home.play
    gameserver connect {}
    gameserver login
    print gameserver
  )",
                                         peer.Url());
  // The server hears all that a run sent by the time it hears the run's connection end.
  const Outcome first = PlayOnce(script);
  ASSERT_TRUE(peer.WaitFor("disconnected"));
  const std::vector<std::string> heardFirst = peer.Lines("got ");
  ASSERT_FALSE(heardFirst.empty());
  ExpectAlike(first, PlayOnce(script));
  ASSERT_TRUE(peer.WaitFor("disconnected", 2));
  const std::vector<std::string> heard = peer.Lines("got ");
  EXPECT_EQ(std::vector(heard.begin() + static_cast<ptrdiff_t>(heardFirst.size()), heard.end()), heardFirst);
}

}  // namespace
}  // namespace pelmora
