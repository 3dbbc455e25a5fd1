#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "engine/core/contain.h"
#include "engine/scene/node.h"
#include "engine/system/runtime.h"
#include "support/patience.h"
#include "support/temp_folder.h"

namespace pelmora {

inline RuntimeOptions EngineTestOptions(const TempFolder& dataFolder) {
  return {.dataFolder = dataFolder.Path(), .isHeadless = true, .seed = 1, .clock = DateTime(2027, 3, 3, 12)};
}

// A running engine with no game in it, on a fresh data folder, a fixed seed and a clock that starts at noon on
// Wednesday 3 March 2027. A contained exception fails the test unless the test takes it.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(TakeContainedFailures(), testing::IsEmpty()); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) runtime.Step();
  }
  void Pass(double seconds) { Step(static_cast<int>(std::lround(seconds / Runtime::kFixedStep))); }
  // Steps until the condition holds, for at most the suite's patience in real time; false if it never did.
  template <class Condition>
  bool StepUntil(Condition condition) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      Step();
    }
    return true;
  }

  TempFolder dataFolder;
  Runtime runtime{EngineTestOptions(dataFolder)};
};

// One whole run of such an engine, from its start to its end when `during` returns, for a test of what the next run
// in the same process begins with.
inline void RunEngineOnce(const std::function<void(Runtime&)>& during) {
  const TempFolder folder;
  Runtime runtime(EngineTestOptions(folder));
  during(runtime);
}

}  // namespace pelmora
