/*
 * Steers each agent once a frame from what its neighbours do. `Flock::OnFrame` gathers the
 * colliders around an agent, asks the behaviour for a move, scales and caps it, and has the agent
 * turn and travel by it. A composite behaviour passes the same neighbours to its parts, and those
 * with a filter narrow them first. Agents move one after another, so later ones see where earlier
 * ones have already gone. `Flock::Init` must come first, since it works out the squared limits and
 * ties each agent to its flock.
 */
#include "birds/flock.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/time/frame_time.h"
#include "foundation/util/helper_geometry.h"

namespace pelmora {
namespace {

constexpr float kRightAngle = 90;
// Moves no longer than this have no direction.
constexpr float kShortestMove = 1e-5f;
// A weighted move shorter than this is left as it is.
constexpr float kLeastSquaredMove = 1e-10f;
// Within this share of its radius an agent is left alone.
constexpr float kInnerShare = 0.9f;

float SquaredLength(Vec2 v) { return v.x * v.x + v.y * v.y; }

Vec2 Unit(Vec2 v) { return v.Length() > kShortestMove ? v.Normalized() : Vec2(); }

// In degrees, from -180 to 180, counted from the x axis.
float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) / kRadiansPerDegree; }

// Eases `current` toward `target` without overshoot, as a critically damped spring of the given time, over one step of
// `dt` seconds; `velocity` carries the spring's speed between steps.
Vec2 SmoothToward(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec2 change = current - target;
  const Vec2 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * decay;
  Vec2 output = target + (change + temp) * decay;
  // Past the target: stop on it.
  const Vec2 toTarget = target - current;
  const Vec2 past = output - target;
  // The dot product is positive only beyond the target. Going from 0 to 1, an output of 1.1 gives
  // 0.1 and is pulled back to 1, while 0.9 gives -0.1 and stands.
  if (toTarget.x * past.x + toTarget.y * past.y > 0) {
    output = target;
    velocity = {};
  }
  return output;
}

Vec2 UpOf(const Node& node) { return Direction(node.WorldRotation() + kRightAngle); }

}  // namespace

void FlockAgent::Initialize(Flock& flock) {
  agentCollider = GetNode().Get<Sensor>();
  agentFlock = flock;
}

Vec2 FlockAgent::Position() const { return GetNode().WorldPosition(); }

Vec2 FlockAgent::Up() const { return UpOf(GetNode()); }

// The velocity is in units per second. A zero velocity has no angle, so the agent keeps its
// heading.
void FlockAgent::Move(Vec2 velocity) {
  Node& node = GetNode();
  if (SquaredLength(velocity) > 0) {
    // The rotation set is local, so the parent's turn is taken out. Flying straight up (90
    // degrees) under a parent turned by 30 gives 90 - 90 - 30 = -30, which is 0 in the world.
    const float parentTurn = node.WorldRotation() - node.Rotation();
    node.SetRotation(AngleOf(velocity) - kRightAngle - parentTurn);
  }
  node.SetWorldPosition(node.WorldPosition() + velocity * FrameTime::Delta());
}

void FlockAgent::LockAtToDirection(Vec2 dir, float speed) {
  Node& turned = body ? *body : GetNode();
  Helper::LookAtToDirection(dir, turned, speed);
  // The flip is read after the turn, from the new world rotation. Starting from the absolute x
  // scale keeps it from building up over frames: at 170 degrees the cosine is negative and y is
  // mirrored, at 10 degrees it is upright again. The height scale always takes the size of the x
  // scale.
  const float x = std::abs(turned.Scale().x);
  const bool isFacingLeft = std::cos(turned.WorldRotation() * kRadiansPerDegree) < 0;
  turned.SetScale({x, isFacingLeft ? -x : x});
}

std::vector<Ref<Node>> PhysicsLayerFilter::Filter(const FlockAgent& /*agent*/,
                                                  const std::vector<Ref<Node>>& original) const {
  std::vector<Ref<Node>> kept;
  for (const Ref<Node>& node : original) {
    const Sensor* const collider = node ? node->Get<Sensor>() : nullptr;
    if (collider && mask.contains(collider->Tag())) kept.push_back(node);
  }
  return kept;
}

std::vector<Ref<Node>> SameFlockFilter::Filter(const FlockAgent& agent, const std::vector<Ref<Node>>& original) const {
  std::vector<Ref<Node>> kept;
  for (const Ref<Node>& node : original) {
    const FlockAgent* const other = node ? node->Get<FlockAgent>() : nullptr;
    // Agents that have no flock yet match nobody, not even each other.
    if (other && other->AgentFlock() && other->AgentFlock() == agent.AgentFlock()) kept.push_back(node);
  }
  return kept;
}

std::vector<Ref<Node>> FilteredFlockBehavior::Filtered(const FlockAgent& agent,
                                                       const std::vector<Ref<Node>>& context) const {
  return filter ? filter->Filter(agent, context) : context;
}

Vec2 AlignmentBehavior::CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& /*flock*/) {
  // Alone, an agent keeps flying the way it faces.
  if (context.empty()) return agent.Up();
  Vec2 sum;
  for (const Ref<Node>& node : Filtered(agent, context)) sum += UpOf(*node);
  return sum / static_cast<float>(context.size());
}

Vec2 CohesionBehavior::CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& /*flock*/) {
  if (context.empty()) return {};
  Vec2 sum;
  for (const Ref<Node>& node : Filtered(agent, context)) sum += node->WorldPosition();
  return sum / static_cast<float>(context.size()) - agent.Position();
}

Vec2 SteeredCohesionBehavior::CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context,
                                            Flock& /*flock*/) {
  if (context.empty()) return {};
  Vec2 sum;
  for (const Ref<Node>& node : Filtered(agent, context)) sum += node->WorldPosition();
  const Vec2 target = sum / static_cast<float>(context.size()) - agent.Position();
  // Smoothing starts from the agent's present heading, not from the last result, and
  // `currentVelocity` carries over from call to call.
  return SmoothToward(agent.Up(), target, currentVelocity, agentSmoothTime, FrameTime::Delta());
}

Vec2 AvoidanceBehavior::CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& flock) {
  if (context.empty()) return {};
  const Vec2 p = agent.Position();
  Vec2 sum;
  int near = 0;
  for (const Ref<Node>& node : Filtered(agent, context)) {
    const Vec2 q = node->WorldPosition();
    // Compared in squares to save a root. With the default radii the limit is 0.5625, so a
    // neighbour 0.6 away counts (0.36) and one 0.8 away doesn't (0.64).
    if (SquaredLength(q - p) < flock.SquareAvoidanceRadius()) {
      sum += p - q;
      ++near;
    }
  }
  // There may be neighbours but none this near, so the count is checked before dividing.
  return near > 0 ? sum / static_cast<float>(near) : Vec2();
}

Vec2 StayInRadiusBehavior::CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& /*context*/,
                                         Flock& /*flock*/) {
  const Vec2 offset = center - agent.Position();
  const float t = offset.Length() / radius;
  if (t < kInnerShare) return {};
  // The pull grows with the cube of the distance. At radius 15, an agent 12 out feels nothing, one
  // 15 out a pull of 15, and one 30 out a pull of 120.
  return offset * (t * t);
}

Vec2 CompositeBehavior::CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& flock) {
  // Each behaviour needs a weight at the same index. On a mismatch the agent gets no move at all,
  // rather than a partial mix.
  if (weights.size() != behaviors.size()) {
    Log::Error("Data mismatch in {}", name);
    return {};
  }
  Vec2 move;
  for (size_t i = 0; i < behaviors.size(); ++i) {
    Vec2 part = behaviors[i]->CalculateMove(agent, context, flock) * weights[i];
    // Cuts a part to its weight, so that no behaviour drowns out the rest: a pull of 15 at weight
    // 1.5 becomes 22.5 and is cut to 1.5. The first test keeps a near-zero part, such as one with
    // weight 0, from being normalized.
    if (SquaredLength(part) >= kLeastSquaredMove && SquaredLength(part) > weights[i] * weights[i]) {
      part = part.Normalized() * weights[i];
    }
    move += part;
  }
  return move;
}

// The squares are taken once, so a later change to `maxSpeed` or the avoidance multiplier needs
// another `Init` to take full effect. The agents handed in must not be null.
void Flock::Init(const std::vector<Ref<FlockAgent>>& newAgents) {
  squareMaxSpeed = maxSpeed * maxSpeed;
  squareNeighborRadius = neighborRadius * neighborRadius;
  squareAvoidanceRadius = squareNeighborRadius * avoidanceRadiusMultiplier * avoidanceRadiusMultiplier;
  agents = newAgents;
  for (size_t i = 0; i < agents.size(); ++i) {
    agents[i]->GetNode().SetName(fmt::format("Agent {}", i));
    agents[i]->Initialize(*this);
  }
  isInited = true;
}

std::vector<Ref<Node>> Flock::GetNearbyObjects(const FlockAgent& agent) const {
  std::vector<Ref<Node>> context;
  const Ref<Sensor> own = agent.AgentCollider();
  for (const Ref<Sensor>& collider : Sensor::InCircle(agent.Position(), neighborRadius)) {
    // Without this test the agent would count as its own neighbour. Agents of other flocks are
    // included; leaving them out is up to the filters.
    if (collider != own) context.emplace_back(collider->GetNode());
  }
  return context;
}

void Flock::OnFrame() {
  if (!isInited || !behavior) return;
  for (const Ref<FlockAgent>& agent : std::vector(agents)) {
    if (!agent) continue;
    Vec2 move = behavior->CalculateMove(*agent, GetNearbyObjects(*agent), *this) * driveFactor;
    // With the default factor of 10 and top speed of 5, a mix of length 0.3 flies at 3, and one of
    // 0.8 is cut from 8 to 5.
    if (SquaredLength(move) > squareMaxSpeed) move = Unit(move) * maxSpeed;
    agent->Move(move);
  }
}

}  // namespace pelmora
