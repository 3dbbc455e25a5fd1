#include "engine/system/frame_pace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/system/runtime.h"

namespace pelmora {
namespace {

constexpr int kTarget = 60;

// Steps a fixed frame for that long, and counts the frames that would be shown.
int FramesShown(FramePace& pace, double seconds, bool isTouched = false) {
  int shown = 0;
  for (int64_t step = 0; step < std::lround(seconds * kTarget); ++step) {
    pace.Step(Runtime::kFixedStep, isTouched);
    shown += pace.IsFrameDue(kTarget) ? 1 : 0;
  }
  return shown;
}

TEST(FramePaceTest, CalmsOnlyAfterTheScreenIsLeftAloneAndWakesAtATouch) {
  FramePace pace;
  EXPECT_EQ(FramesShown(pace, 1, true), 60);
  EXPECT_EQ(FramesShown(pace, FramePace::kCalmingSeconds - 1), 120);
  EXPECT_EQ(pace.FrameRate(kTarget), kTarget);
  FramesShown(pace, 2);
  EXPECT_EQ(pace.FrameRate(kTarget), FramePace::kCalmFrameRate);
  EXPECT_EQ(FramesShown(pace, 2), 60);
  pace.Step(Runtime::kFixedStep, true);
  EXPECT_EQ(pace.FrameRate(kTarget), kTarget);
  EXPECT_TRUE(pace.IsFrameDue(kTarget));
  // A game that asks for fewer frames than the calm rate keeps its own.
  EXPECT_EQ(pace.FrameRate(24), 24);
}

}  // namespace
}  // namespace pelmora
