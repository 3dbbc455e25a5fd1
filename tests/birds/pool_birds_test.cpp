#include "birds/bird_base.h"
#include "birds/bird_line.h"
#include "birds/level.h"
#include "shell/game_controller.h"
#include "support/game_test.h"

namespace pelmora {
namespace {

using BirdPoolTest = GameTest;

// The root holds the pool, which makes a bird of a kind only when none of that kind waits in it.
TEST_F(BirdPoolTest, TheRootsPoolGivesBackAWaitingBirdBeforeItMakesOne) {
  Play("start");
  PoolController& controller = *GameController::Instance()->GetNode().Get<PoolController>();
  EXPECT_EQ(&controller.GetNode(), &GameController::Instance()->GetNode());
  controller.isLoadBirdDone = true;
  controller.Init();
  EXPECT_FALSE(controller.isLoadBirdDone);

  PoolBirds& pool = *controller.poolBirds;
  EXPECT_EQ(pool.GetNode().Parent(), &controller.GetNode());
  const Ref<BirdBase> first = pool.GetBird(3);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->id, 3);
  EXPECT_EQ(first->GetNode().Parent(), &pool.GetNode());
  const Ref<BirdBase> second = pool.GetBird(3);
  EXPECT_NE(second, first);

  pool.BackToPool(*first);
  EXPECT_FALSE(first->GetNode().IsActive());
  EXPECT_EQ(pool.GetBird(3), first);
  EXPECT_TRUE(first->GetNode().IsActive());
  EXPECT_EQ(pool.pools[3].pool.size(), 2U);
  EXPECT_FALSE(pool.GetBird(kBirdKinds));
  Step();
}

}  // namespace
}  // namespace pelmora
