#include "engine/system/runtime.h"

#include "engine/input/input.h"
#include "engine/storage/keyring.h"
#include "engine/time/frame_time.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

// A run that ends paused leaves the next one neither paused nor with its frames and time.
TEST(RuntimeSecondRun, BeginsAtTheNormalPaceWithNoFrameGone) {
  RunEngineOnce([](Runtime& runtime) {
    runtime.Step();
    FrameTime::SetScale(0);
  });
  RunEngineOnce([](Runtime& runtime) {
    EXPECT_EQ(FrameTime::Frame(), 0U);
    EXPECT_EQ(FrameTime::Elapsed(TimeKind::Real), 0);
    runtime.Step();
    EXPECT_DOUBLE_EQ(FrameTime::Elapsed(), Runtime::kFixedStep);
  });
}

// A run that asked to quit, or ended with a finger down, leaves the next one neither quitting nor pressed.
TEST(RuntimeSecondRun, NeitherQuitsNorHoldsTheFirstOnesPress) {
  RunEngineOnce([](Runtime& runtime) {
    Input::QueuePress({10, 10});
    runtime.Step();
    ASSERT_TRUE(Input::IsDown());
    Input::QueueMove({20, 20});
    Runtime::RequestQuit();
  });
  RunEngineOnce([](Runtime& runtime) {
    EXPECT_FALSE(Runtime::IsQuitRequested());
    EXPECT_FALSE(Input::HasQueuedEvents());
    runtime.Step();
    EXPECT_FALSE(Input::IsDown());
  });
}

// A secret that one headless run kept in memory is not known to the next.
TEST(RuntimeSecondRun, KnowsNoSecretOfTheFirst) {
  RunEngineOnce([](Runtime&) { Keyring::Set("code", "secret"); });
  RunEngineOnce([](Runtime&) { EXPECT_EQ(Keyring::Get("code"), ""); });
}

}  // namespace
}  // namespace pelmora
