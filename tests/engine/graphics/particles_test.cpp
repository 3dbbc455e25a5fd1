/*
 * Runs emitters through simulated frames and checks when they finish, which clock they follow, and
 * that their scatter neither disturbs the shared Random nor differs between runs.
 */
#include "engine/graphics/particles.h"

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, ABurstFinishesOnceAndLeavesTheGamesChanceAlone) {
  Random::Seed(7);
  const float next = Random::Value();
  // Seeding again rewinds the sequence, so the last check fails if the burst drew even one number
  // from it.
  Random::Seed(7);
  auto& burst = Node::MakeRoot("burst").Add<Particles>(ParticleStyle{.burst = 12, .lifetime = {0.2f, 0.5f}});
  int finishes = 0;
  burst.finished.Listen({burst, [&] { ++finishes; }});
  Step(2);
  EXPECT_EQ(burst.Count(), 12);
  Pass(0.6);
  EXPECT_FALSE(burst.IsPlaying());
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Random::Value(), next);
}

TEST_F(ParticlesTest, ALoopInRealTimeRunsThroughAPauseUntilStopped) {
  FrameTime::SetScale(0);
  auto& stream = Node::MakeRoot("stream").Add<Particles>(ParticleStyle{.rate = 20, .loop = true, .realTime = true});
  Pass(3);
  // About 20 alive at 20 a second means that each lives about a second: some are left 0.5 seconds
  // after the stop, and none after 1.1.
  EXPECT_NEAR(stream.Count(), 20, 1);
  stream.Stop();
  Pass(0.5);
  EXPECT_TRUE(stream.IsPlaying());
  Pass(0.6);
  EXPECT_FALSE(stream.IsPlaying());
}

// A second run in the same process scatters its first emitter's particles as the first run did.
TEST(ParticlesSecondRun, TheFirstEmitterOfEachRunPlaysAlike) {
  // Lifetimes are spread from 0.1 to 1 second, so the count in each frame shows how the particles
  // were scattered.
  const auto liveCounts = [] {
    std::vector<int> counts;
    RunEngineOnce([&counts](Runtime& runtime) {
      auto& burst = Node::MakeRoot("burst").Add<Particles>(ParticleStyle{.burst = 40, .lifetime = {0.1f, 1.0f}});
      for (int frame = 0; frame < 60; ++frame) {
        runtime.Step();
        counts.push_back(burst.Count());
      }
    });
    return counts;
  };
  EXPECT_EQ(liveCounts(), liveCounts());
}

}  // namespace
}  // namespace pelmora
