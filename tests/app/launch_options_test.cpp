#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "birds/bird_line.h"
#include "birds/bird_tools.h"
#include "drive/player.h"
#include "engine/core/contain.h"
#include "engine/scene/scenes.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

// The launch options hold for the run that they start: a second start in the same process, without them, plays the
// main game from its first level, with no tool in place of it.
TEST(LaunchOptions, HoldOnlyForTheRunThatTheyStart) {
  {
    TempFolder folder;
    drive::PlayerOptions options = drive::PlayerOptions::Repeatable(folder.Path());
    options.app.isBirds = true;
    options.app.tool = "validator";
    drive::Player player(options);
    player.Run("start");
    player.Run("until scene Tool/validator");
    EXPECT_TRUE(BirdLine::IsOn());
    EXPECT_TRUE(BirdTools::IsOn());
  }
  TempFolder folder;
  drive::Player player(drive::PlayerOptions::Repeatable(folder.Path()));
  EXPECT_FALSE(BirdLine::IsOn());
  EXPECT_FALSE(BirdTools::IsOn());
  player.Run("start");
  player.Run("until scene GamePlay");
  player.Run("until state Playing");
  player.Wait(2);
  EXPECT_EQ(Scenes::Current(), "GamePlay");
  EXPECT_FALSE(BirdLine::IsOn());
  EXPECT_THAT(TakeContainedFailures(), testing::IsEmpty());
}

}  // namespace
}  // namespace pelmora
