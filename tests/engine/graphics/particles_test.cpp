#include "engine/graphics/particles.h"

#include "engine/core/random.h"
#include "support/engine_test.h"

namespace pelmora {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, ABurstFinishesOnceAndLeavesTheGamesChanceAlone) {
  Random::Seed(7);
  const float next = Random::Value();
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
  EXPECT_NEAR(stream.Count(), 20, 1);
  stream.Stop();
  Pass(0.5);
  EXPECT_TRUE(stream.IsPlaying());
  Pass(0.6);
  EXPECT_FALSE(stream.IsPlaying());
}

}  // namespace
}  // namespace pelmora
