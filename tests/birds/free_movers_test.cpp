/*
 * Checks how moves end, for a mover near its target, a mover on a path and a flyer that counts
 * glides, by comparing what the callbacks record in locals with the state left behind.
 */
#include "birds/free_movers.h"

#include "support/engine_test.h"

namespace pelmora {
namespace {

using FreeMoversTest = EngineTest;

TEST_F(FreeMoversTest, AMoverThatIsThereFinishesAtOnceAndItsLastCallbackOutlivesTheStop) {
  Node& node = Node::MakeRoot("mover");
  MovingController& mover = node.Add<MovingController>();
  std::vector<std::string> calls;
  Step();
  mover.StartMove({0.01f, 0}, {}, 1, MovingController::TypeMove::MovePoint,
                  {&node, [&calls] { calls.push_back("finish"); }}, {}, {},
                  {&node, [&calls] { calls.push_back("last"); }});
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"finish", "last"}));
  // The target 0.01 away already counts as reached, so the node keeps its exact start and does not
  // snap to the target.
  EXPECT_EQ(node.WorldPosition(), Vec2());
  EXPECT_FALSE(mover.IsMoving());
}

TEST_F(FreeMoversTest, APathReportsEachNewPointOnceAndEndsAtItsLast) {
  Node& node = Node::MakeRoot("mover");
  MovingController& mover = node.Add<MovingController>();
  std::vector<int> points;
  bool isDone = false;
  Step();
  mover.StartMove({}, {{1, 0}, {2, 0}}, 20, MovingController::TypeMove::MovePath, {&node, [&isDone] { isDone = true; }},
                  {}, {&node, [&points](int index) { points.push_back(index); }});
  Pass(3);
  // Index 0, the path's first point, brings no call, and the end brings the finish callback, not
  // another index.
  EXPECT_EQ(points, std::vector<int>{1});
  EXPECT_TRUE(isDone);
  EXPECT_NEAR(node.WorldPosition().x, 2, 0.03);
}

TEST_F(FreeMoversTest, AFlyerAtItsTargetCountsOneGlideAStepAndStops) {
  Node& node = Node::MakeRoot("flyer");
  RandomFlyer& flyer = node.Add<RandomFlyer>();
  int arrivals = 0;
  flyer.Init();
  flyer.SetMove({0.1f, 0}, 3, {&node, [&arrivals] { ++arrivals; }});
  flyer.Step(0.02f);
  flyer.Step(0.02f);
  // Of the 3 glides asked for, two are used up here; the third stops the flyer and calls back
  // once.
  EXPECT_TRUE(flyer.isMove);
  flyer.Step(0.02f);
  EXPECT_FALSE(flyer.isMove);
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace pelmora
