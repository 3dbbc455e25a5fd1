// A player with habits, who finds the way through whatever popups come, in whatever order.
#include <fstream>

#include "drive/player.h"
#include "drive/stage.h"
#include "drive/vocabulary.h"
#include "engine/core/text.h"
#include "engine/input/picking.h"
#include "engine/system/device.h"
#include "home/story/data_user_story.h"

namespace pelmora::drive {
namespace {

// In seconds: how long the player looks at a screen before acting on it.
constexpr double kGlance = 0.8;
constexpr int kMostTaps = 100;

struct Habit {
  std::string path;
  // The words of a condition, or none.
  Arguments condition;
  // Several nodes of one name take turns.
  size_t taps = 0;
};

struct Choice {
  Habit* habit;
  Vec2 point;
};

std::vector<Habit>& Habits() {
  static std::vector<Habit> habits;
  return habits;
}

// Kept in a file, because it must outlast the game's process.
std::filesystem::path DiaryFile() { return Device::DataFolder() / "followed_habits.txt"; }

std::vector<std::string> ReadDiary() {
  std::vector<std::string> paths;
  std::ifstream file(DiaryFile());
  for (std::string line; std::getline(file, line);) paths.push_back(line);
  return paths;
}

Finding Check(Arguments condition) { return Word<Condition>::Read(condition).check(condition); }

std::optional<Choice> Choose() {
  const TapMap taps;
  for (Habit& habit : Habits()) {
    std::vector<Vec2> points;
    for (const Node* node : FindNodes(habit.path)) {
      if (WhyHidden(*node) || !Reacts(*node)) continue;
      if (const std::optional<Vec2> point = taps.PointOn(*node)) points.push_back(*point);
    }
    if (points.empty() || (!habit.condition.IsEmpty() && !Check(habit.condition).holds)) continue;
    return Choice{&habit, points[habit.taps % points.size()]};
  }
  return std::nullopt;
}

void Follow(Player& player, const Choice& choice) {
  const std::string& path = choice.habit->path;
  if (player.KeepsPictures()) {
    player.SavePicture(fmt::format("{:03}_{}.png", ReadDiary().size(), ReplaceAll(path, "/", "_")));
  }
  std::ofstream(DiaryFile(), std::ios::app) << path << '\n';
  ++choice.habit->taps;
  player.TapAt(choice.point);
}

void Learn(Player&, Arguments& arguments) {
  const std::string path = arguments.Word();
  if (!arguments.IsEmpty() && arguments.Word() != "if") Fail("only \"if CONDITION\" may follow the name");
  Habits().push_back({path, std::exchange(arguments, Arguments(""))});
}

void Proceed(Player& player, Arguments& arguments) {
  const Arguments goal = std::exchange(arguments, Arguments(""));
  const Habit* noticed = nullptr;
  int taps = 0;
  for (double idle = 0; idle < kPatience; idle += kGlance) {
    player.Wait(kGlance);
    if (Check(goal).holds) return;
    const std::optional<Choice> choice = Choose();
    // Only what is still the best choice at a second glance is tapped, so nothing is caught on its way in or out.
    const Habit* const before = std::exchange(noticed, choice ? choice->habit : nullptr);
    if (!choice || noticed != before) continue;
    if (++taps > kMostTaps) Fail("the player goes in circles, last by {}: {}", noticed->path, Check(goal).actual);
    Follow(player, *choice);
    noticed = nullptr;
    idle = 0;
  }
  const Node* const cover = PickNode({});
  Fail("no habit leads on: {}; on top is {}", Check(goal).actual, cover ? cover->Path() : "nothing");
}

Finding WasFollowed(Arguments& arguments) {
  return {std::ranges::count(ReadDiary(), arguments.Rest()) > 0, "no habit of that name has been followed"};
}

Finding CanBuild(Arguments&) {
  const int builds = DataUserStory::ProgessData().CountAffordableCosts(DataUserStory::CurrentHammer());
  return {builds > 0, "the hammers pay for nothing in the story"};
}

const Word<Command> kHabit("habit", {.run = Learn, .isLasting = true});
const Word<Command> kProceed("proceed", {Proceed});
const Word<Condition> kFollowed("followed", {WasFollowed});
const Word<Condition> kAffordable("affordable", {CanBuild});

}  // namespace
}  // namespace pelmora::drive
