#include <map>

#include "board/game_play_controller.h"
#include "engine/data/json.h"
#include "engine/scene/scenes.h"
#include "foundation/profile/use_profile.h"
#include "support/bird_test.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

// A step into a record: a member's name, or an item's place when the name is empty.
struct Step {
  std::string name;
  size_t index = 0;
};
using Path = std::vector<Step>;

std::string Describe(const Path& path) {
  std::string text;
  for (const Step& step : path) text += step.name.empty() ? fmt::format("[{}]", step.index) : "." + step.name;
  return text;
}

Json Replaced(const Json& value, std::span<const Step> path, const Json& with) {
  if (path.empty()) return with;
  Json changed = value.IsArray() ? Json::Array() : Json::Object();
  for (size_t i = 0; i < value.Items().size(); ++i) {
    changed.Add(path.front().name.empty() && path.front().index == i ? Replaced(value[i], path.subspan(1), with)
                                                                     : value[i]);
  }
  for (const auto& [name, member] : value.Members()) {
    changed.Set(name, name == path.front().name ? Replaced(member, path.subspan(1), with) : member);
  }
  return changed;
}

// Every field of the bird line's part of a level file, whole and down to each number of its first entries.
void AddPaths(const Json& value, Path& at, std::vector<Path>& paths) {
  paths.push_back(at);
  if (value.IsArray() && !value.Items().empty()) {
    at.push_back({.index = 0});
    AddPaths(value[0], at, paths);
    at.pop_back();
  }
  for (const auto& [name, member] : value.Members()) {
    at.push_back({.name = name});
    AddPaths(member, at, paths);
    at.pop_back();
  }
}

constexpr std::string_view kBirdFields[] = {"idMap",         "timePlay",      "idHardMode",   "percentRequirementCover",
                                            "birdLevelData", "specialPoints", "requirements", "extralsConfig"};

std::vector<Path> BirdFieldPaths(const Json& file) {
  std::vector<Path> paths;
  for (const std::string_view field : kBirdFields) {
    Path at{{.name = std::string(field)}};
    AddPaths(file[field], at, paths);
  }
  return paths;
}

// A word, a count below zero, one past any sensible size, nothing, and a record where a number goes.
const Json kGarbage[] = {Json("junk"), Json(-1), Json(1'000'000'000), Json(nullptr), Json::Object()};

class BadBirdFieldsTest : public BirdTest {
 protected:
  // The level leads home with a reason, or plays as far as a win.
  void PlaysOrLeadsHomeWithAReason(const std::string& file) {
    const LogCapture log;
    const int lives = UseProfile::Health();
    OpenFile(file);
    const auto isSettled = [] {
      const Ref<GamePlayController> play = GamePlayController::Instance();
      return Scenes::Current() == "HomeScene" || (play && play->IsPlaying());
    };
    ASSERT_TRUE(player.WaitUntil(isSettled));
    if (Scenes::Current() == "HomeScene") {
      EXPECT_TRUE(log.Has("cannot be played as a bird level"));
      EXPECT_EQ(UseProfile::Health(), lives);
      ++ledHome;
    } else {
      try {
        Play("win");
        ++won;
      } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
      }
    }
  }

  int ledHome = 0;
  int won = 0;
};

// Each field of a bomb's level and of a cage's level, in turn, given each kind of garbage.
TEST_F(BadBirdFieldsTest, GarbageInAnyFieldPlaysOnOrLeadsHomeWithAReason) {
  // Read before the test's own level folder takes the place of the shipped one.
  std::map<int, Json> files;
  for (const int level : {8, 15}) {
    const std::optional<Json> file =
        Json::Parse(Assets::ReadText(fmt::format("levels/LevelsJson/Level{}.json", level)).value_or(""));
    ASSERT_TRUE(file);
    files.emplace(level, *file);
  }
  int cases = 0;
  for (const auto& [level, file] : files) {
    for (const Path& path : BirdFieldPaths(file)) {
      for (const Json& garbage : kGarbage) {
        SCOPED_TRACE(fmt::format("level {}{} = {}", level, Describe(path), garbage.Dump()));
        PlaysOrLeadsHomeWithAReason(Replaced(file, path, garbage).Dump());
        ++cases;
        if (HasFatalFailure()) return;
      }
    }
  }
  std::printf("%d damaged level files: %d led home, %d played to a win\n", cases, ledHome, won);
}

}  // namespace
}  // namespace pelmora
