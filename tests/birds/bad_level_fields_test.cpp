#include <string_view>
#include <tuple>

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

// Every path under one of those fields.
std::vector<Path> FieldPaths(const Json& file, std::string_view field) {
  std::vector<Path> paths;
  Path at{{.name = std::string(field)}};
  AddPaths(file[field], at, paths);
  return paths;
}

// A word, a count below zero, one past any sensible size, nothing, and a record where a number goes.
const Json kGarbage[] = {Json("junk"), Json(-1), Json(1'000'000'000), Json(nullptr), Json::Object()};

class BadBirdFieldsTest : public BirdTest, public testing::WithParamInterface<std::tuple<int, std::string_view>> {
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

// Each field of a bomb's level and of a cage's level, in turn, given each kind of garbage. One case a field, so that
// the walk spreads over the runner's processes.
TEST_P(BadBirdFieldsTest, GarbageInTheFieldPlaysOnOrLeadsHomeWithAReason) {
  const auto& [level, field] = GetParam();
  // Read before the test's own level folder takes the place of the shipped one.
  const std::optional<Json> file =
      Json::Parse(Assets::ReadText(fmt::format("levels/LevelsJson/Level{}.json", level)).value_or(""));
  ASSERT_TRUE(file);
  int cases = 0;
  for (const Path& path : FieldPaths(*file, field)) {
    for (const Json& garbage : kGarbage) {
      SCOPED_TRACE(fmt::format("level {}{} = {}", level, Describe(path), garbage.Dump()));
      PlaysOrLeadsHomeWithAReason(Replaced(*file, path, garbage).Dump());
      ++cases;
      if (HasFatalFailure()) return;
    }
  }
  std::printf("%d damaged level files: %d led home, %d played to a win\n", cases, ledHome, won);
}

INSTANTIATE_TEST_SUITE_P(BombAndCageLevels, BadBirdFieldsTest,
                         testing::Combine(testing::Values(8, 15), testing::ValuesIn(kBirdFields)),
                         [](const testing::TestParamInfo<BadBirdFieldsTest::ParamType>& info) {
                           return fmt::format("Level{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

}  // namespace
}  // namespace pelmora
