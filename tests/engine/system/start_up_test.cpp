/*
 * Records when start-up hooks run in a headless engine. The fixture adds one hook for each phase,
 * and each writes what it saw into a shared list, so the list's order is the order of the phases.
 * A test builds the Runtime, calls BeginStartUp, then steps frames and loads scenes to bring the
 * phases on.
 */
#include "engine/system/start_up.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/system/runtime.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

// Hooks of all three phases, recording what they saw.
class StartUpPhaseTest : public testing::Test {
 protected:
  StartUpPhaseTest() {
    StartUp::Add(StartUpPhase::AfterModulesLoaded, "test", [this] { seen.push_back("modules"); });
    StartUp::Add(StartUpPhase::BeforeFirstScene, "test", [this] { seen.push_back("before " + SceneNow()); });
    StartUp::Add(StartUpPhase::AfterFirstScene, "test",
                 [this] { seen.push_back("after " + SceneNow() + (HasStage() ? " with its stage" : "")); });
    Scenes::Register("First", [] { Node::MakeRoot("Stage"); });
    Scenes::Register("Second", [] {});
  }
  ~StartUpPhaseTest() override {
    // The constructor's hooks capture this fixture and StartUp outlives it. Adding an empty hook
    // under the same phase and name takes the old one's place, so a later run does not write into
    // a list that is gone.
    for (const StartUpPhase phase :
         {StartUpPhase::AfterModulesLoaded, StartUpPhase::BeforeFirstScene, StartUpPhase::AfterFirstScene}) {
      StartUp::Add(phase, "test", [] {});
    }
  }

  static bool HasStage() {
    return std::ranges::any_of(World::Roots(), [](const Node* root) { return root->Name() == "Stage"; });
  }
  static std::string SceneNow() { return Scenes::Current().empty() ? "no scene" : Scenes::Current(); }

  std::vector<std::string> seen;
  TempFolder dataFolder;
};

// The first phase waits for the game to begin, so that what its owner stores first is there for it.
TEST_F(StartUpPhaseTest, EachPhaseRunsOnceAroundTheFirstScene) {
  Runtime runtime({.dataFolder = dataFolder.Path(), .isHeadless = true, .seed = 1});
  // Neither building the Runtime nor a step starts the first phase; that takes BeginStartUp.
  EXPECT_THAT(seen, testing::IsEmpty());
  runtime.Step();
  EXPECT_THAT(seen, ElementsAre("modules"));
  runtime.BeginStartUp();
  runtime.Step();
  EXPECT_THAT(seen, ElementsAre("modules"));

  Scenes::LoadInBackground("First");
  // A background load ends some frames after it was asked for, so it gets twenty.
  for (int frame = 0; frame < 20; ++frame) runtime.Step();
  Scenes::Load("Second");
  runtime.Step();
  // The second phase still sees no current scene, and the third sees the root that the scene's
  // builder made. Loading Second adds no entry.
  EXPECT_THAT(seen, ElementsAre("modules", "before no scene", "after First with its stage"));
}

// A hook that throws ends only itself.
TEST_F(StartUpPhaseTest, AFailingHookEndsOnlyItself) {
  StartUp::Add(StartUpPhase::AfterModulesLoaded, "failing", [] { throw std::runtime_error("no list"); });
  StartUp::Add(StartUpPhase::AfterModulesLoaded, "later", [this] { seen.push_back("later"); });
  Runtime runtime({.dataFolder = dataFolder.Path(), .isHeadless = true, .seed = 1});
  runtime.BeginStartUp();
  EXPECT_THAT(TakeContainedFailures(), ElementsAre(testing::HasSubstr("no list")));
  EXPECT_THAT(seen, ElementsAre("modules", "later"));
  StartUp::Add(StartUpPhase::AfterModulesLoaded, "failing", [] {});
}

}  // namespace
}  // namespace pelmora
