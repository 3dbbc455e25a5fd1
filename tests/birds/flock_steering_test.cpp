#include "birds/flock.h"
#include "engine/scene/world.h"
#include "engine/system/runtime.h"
#include "support/engine_test.h"
#include "support/log_capture.h"

namespace pelmora {
namespace {

using testing::ElementsAre;

MATCHER_P(Near, expected, "") { return Distance(arg, expected) < 1e-4f; }

// Agents in one flock on the sky's root, each a small box facing the given way.
class FlockSteeringTest : public EngineTest {
 protected:
  ~FlockSteeringTest() override { World::DestroyAll(); }

  FlockAgent& Agent(Vec2 at, float facing = 0, std::string layer = "bird", Node* parent = nullptr) {
    Node& node = (parent ? *parent : sky).AddChild("agent", {.at = at, .size = {0.2f, 0.2f}}).SetRotation(facing);
    node.Add<Sensor>(std::move(layer));
    return node.Add<FlockAgent>();
  }
  std::vector<Ref<Node>> Nodes(std::initializer_list<FlockAgent*> agents) {
    std::vector<Ref<Node>> nodes;
    for (FlockAgent* agent : agents) nodes.emplace_back(agent->GetNode());
    return nodes;
  }

  Node& sky = Node::MakeRoot("sky");
  Flock& flock = sky.Add<Flock>();
};

TEST_F(FlockSteeringTest, EachBehaviourFollowsItsNeighbours) {
  FlockAgent& self = Agent({0, 0});
  // Facing left, and facing down: their ups are (-1, 0) and (0, -1).
  FlockAgent& near = Agent({0.5f, 0}, 90);
  FlockAgent& far = Agent({1.2f, 1.2f}, 180, "post");
  flock.Init({self, near, far});
  const std::vector<Ref<Node>> both = Nodes({&near, &far});

  AlignmentBehavior alignment;
  EXPECT_THAT(alignment.CalculateMove(self, {}, flock), Near(Vec2(0, 1)));
  EXPECT_THAT(alignment.CalculateMove(self, both, flock), Near(Vec2(-0.5f, -0.5f)));
  // The sum is over the neighbours the filter keeps, the share over all of them.
  alignment.filter = std::make_shared<PhysicsLayerFilter>(std::set<std::string>{"bird"});
  EXPECT_THAT(alignment.CalculateMove(self, both, flock), Near(Vec2(-0.5f, 0)));

  CohesionBehavior cohesion;
  EXPECT_THAT(cohesion.CalculateMove(self, {}, flock), Near(Vec2()));
  EXPECT_THAT(cohesion.CalculateMove(near, Nodes({&self, &far}), flock), Near(Vec2(0.1f, 0.6f)));

  // The avoidance radius is 1.5 × 0.5: only the near one counts, away from it.
  AvoidanceBehavior avoidance;
  EXPECT_FLOAT_EQ(flock.SquareAvoidanceRadius(), 0.5625f);
  EXPECT_THAT(avoidance.CalculateMove(self, {}, flock), Near(Vec2()));
  EXPECT_THAT(avoidance.CalculateMove(self, both, flock), Near(Vec2(-0.5f, 0)));
  EXPECT_THAT(avoidance.CalculateMove(far, Nodes({&self}), flock), Near(Vec2()));

  StayInRadiusBehavior stay;
  stay.center = {13, 0};
  EXPECT_THAT(stay.CalculateMove(self, {}, flock), Near(Vec2()));
  stay.center = {15, 0};
  EXPECT_THAT(stay.CalculateMove(self, {}, flock), Near(Vec2(15, 0)));

  // Steering eases from the heading toward the middle of the neighbours, and keeps its pace for the next call.
  SteeredCohesionBehavior steered;
  EXPECT_THAT(steered.CalculateMove(self, {}, flock), Near(Vec2()));
  Step();
  const Vec2 first = steered.CalculateMove(self, Nodes({&near}), flock);
  EXPECT_GT(first.x, 0);
  EXPECT_LT(first.x, 0.5f);
  EXPECT_LT(first.y, 1);
  EXPECT_NE(steered.currentVelocity, Vec2());
}

TEST_F(FlockSteeringTest, AMixCutsEachPartToItsWeightAndRefusesMismatchedLists) {
  FlockAgent& self = Agent({0, 0});
  flock.Init({self});
  auto stay = std::make_shared<StayInRadiusBehavior>();
  stay->center = {30, 0};
  auto alignment = std::make_shared<AlignmentBehavior>();
  CompositeBehavior mix("sky mix");
  mix.behaviors = {stay, alignment};
  mix.weights = {2, 0.5f};
  EXPECT_THAT(mix.CalculateMove(self, {}, flock), Near(Vec2(2, 0.5f)));

  auto shared = std::make_shared<CompositeBehavior>("sky mix");
  shared->behaviors = mix.behaviors;
  shared->weights = {2};
  flock.behavior = shared;
  const LogCapture log;
  Step(3);
  EXPECT_EQ(log.Count("Data mismatch in sky mix"), 3);
  EXPECT_THAT(self.Position(), Near(Vec2()));
}

TEST_F(FlockSteeringTest, AStepMovesEachAgentByItsCappedMoveTowardWhereItFaces) {
  FlockAgent& a = Agent({0, 0});
  FlockAgent& b = Agent({1, 0});
  Node& otherSky = Node::MakeRoot("otherSky");
  Flock& other = otherSky.Add<Flock>();
  FlockAgent& stranger = Agent({0, 1}, 0, "bird", &otherSky);
  FlockAgent& distant = Agent({5, 0});
  other.Init({stranger});
  // A template of its own changes nothing: the flock moves the agents it is given, and makes none.
  flock.agentTemplate = "Birds/Bird_0";
  flock.Init({a, b, distant});
  EXPECT_EQ(flock.Agents().size(), 3U);
  EXPECT_EQ(sky.ChildCount(), 3);
  EXPECT_EQ(a.GetNode().Name(), "Agent 0");
  EXPECT_EQ(distant.GetNode().Name(), "Agent 2");
  EXPECT_EQ(a.AgentFlock().Get(), &flock);

  // Neighbours: every collider in reach but the agent's own, whatever its flock.
  Step();
  EXPECT_THAT(flock.GetNearbyObjects(a), ElementsAre(Ref<Node>(b.GetNode()), Ref<Node>(stranger.GetNode())));
  EXPECT_THAT(SameFlockFilter().Filter(a, flock.GetNearbyObjects(a)), ElementsAre(Ref<Node>(b.GetNode())));

  // Cohesion toward the two in reach: (0.5, 0.5) × 10 is longer than 5, so it is cut to 5.
  auto cohesion = std::make_shared<CohesionBehavior>();
  flock.behavior = cohesion;
  const Vec2 before = a.Position();
  Step();
  const Vec2 heading = Vec2(1, 1).Normalized();
  EXPECT_THAT(a.Position() - before, Near(heading * 5 * static_cast<float>(Runtime::kFixedStep)));
  EXPECT_THAT(a.Up(), Near(heading));
  // With nobody in reach an agent stands, facing as it did.
  EXPECT_THAT(distant.Position(), Near(Vec2(5, 0)));
  EXPECT_THAT(distant.Up(), Near(Vec2(0, 1)));
}

TEST_F(FlockSteeringTest, ABodyFacingLeftIsMirroredRatherThanUpsideDown) {
  FlockAgent& agent = Agent({0, 0});
  Node& body = agent.GetNode().AddChild("body").SetScale(0.5f);
  FlockAgent& turned = agent.GetNode().Add<FlockAgent>(body);
  Step();
  // A speed high enough to turn all the way in one frame.
  turned.LockAtToDirection({-1, 0}, 1000);
  EXPECT_NEAR(std::abs(body.WorldRotation()), 180, 1e-3f);
  EXPECT_EQ(body.Scale(), Vec2(0.5f, -0.5f));
  turned.LockAtToDirection({1, 0.2f}, 1000);
  EXPECT_EQ(body.Scale(), Vec2(0.5f, 0.5f));
}

}  // namespace
}  // namespace pelmora
