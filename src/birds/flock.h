// A steering flock: agents that each frame move by a weighted mix of behaviours over their neighbours, as a flock of
// birds wheels about the sky. Behaviours and filters are shared data objects; one object may move many agents.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/physics/sensor.h"
#include "engine/scene/component.h"

namespace pelmora {

class Flock;

// One member of a flock. Its node faces where it goes: its up axis is its heading.
class FlockAgent : public Component {
 public:
  // `body` is the part turned by `LockAtToDirection`; the agent's own node when none is given.
  explicit FlockAgent(Ref<Node> body = nullptr) : body(body) {}

  void Initialize(Flock& flock);
  // Faces along the velocity and moves by it for one frame.
  void Move(Vec2 velocity);
  // Turns the body toward `dir` at `speed`, and keeps a body that faces left from standing upside down.
  void LockAtToDirection(Vec2 dir, float speed);

  Ref<Flock> AgentFlock() const { return agentFlock; }
  Ref<Sensor> AgentCollider() const { return agentCollider; }
  Vec2 Position() const;
  // The unit vector the agent faces.
  Vec2 Up() const;

 private:
  Ref<Flock> agentFlock;
  Ref<Sensor> agentCollider;
  Ref<Node> body;
};

// Narrows an agent's neighbours.
class ContextFilter {
 public:
  virtual ~ContextFilter() = default;
  virtual std::vector<Ref<Node>> Filter(const FlockAgent& agent, const std::vector<Ref<Node>>& original) const = 0;
};

// Keeps the neighbours whose collider's tag, their physics layer, is in the mask.
class PhysicsLayerFilter : public ContextFilter {
 public:
  explicit PhysicsLayerFilter(std::set<std::string> mask) : mask(std::move(mask)) {}
  std::vector<Ref<Node>> Filter(const FlockAgent& agent, const std::vector<Ref<Node>>& original) const override;

  std::set<std::string> mask;
};

// Keeps the neighbours that are agents of the agent's own flock.
class SameFlockFilter : public ContextFilter {
 public:
  std::vector<Ref<Node>> Filter(const FlockAgent& agent, const std::vector<Ref<Node>>& original) const override;
};

class FlockBehavior {
 public:
  explicit FlockBehavior(std::string name = {}) : name(std::move(name)) {}
  virtual ~FlockBehavior() = default;
  // The move the behaviour wants of the agent, given its neighbours.
  virtual Vec2 CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& flock) = 0;

  std::string name;
};

// A behaviour over the neighbours a filter keeps, or over all of them without one.
class FilteredFlockBehavior : public FlockBehavior {
 public:
  using FlockBehavior::FlockBehavior;
  std::shared_ptr<ContextFilter> filter;

 protected:
  std::vector<Ref<Node>> Filtered(const FlockAgent& agent, const std::vector<Ref<Node>>& context) const;
};

// Heads the way the neighbours head.
class AlignmentBehavior : public FilteredFlockBehavior {
 public:
  using FilteredFlockBehavior::FilteredFlockBehavior;
  Vec2 CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& flock) override;
};

// Heads for the middle of the neighbours.
class CohesionBehavior : public FilteredFlockBehavior {
 public:
  using FilteredFlockBehavior::FilteredFlockBehavior;
  Vec2 CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& flock) override;
};

// Heads for the middle of the neighbours, turning smoothly instead of at once.
class SteeredCohesionBehavior : public FilteredFlockBehavior {
 public:
  using FilteredFlockBehavior::FilteredFlockBehavior;
  Vec2 CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& flock) override;

  // Shared by every agent this object moves.
  Vec2 currentVelocity;
  float agentSmoothTime = 0.5f;
};

// Keeps away from neighbours nearer than the flock's avoidance radius.
class AvoidanceBehavior : public FilteredFlockBehavior {
 public:
  using FilteredFlockBehavior::FilteredFlockBehavior;
  Vec2 CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& flock) override;
};

// Pulls an agent back once it nears the edge of a circle.
class StayInRadiusBehavior : public FlockBehavior {
 public:
  using FlockBehavior::FlockBehavior;
  Vec2 CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& flock) override;

  Vec2 center;
  float radius = 15;
};

// The weighted sum of other behaviours, each cut to its weight.
class CompositeBehavior : public FlockBehavior {
 public:
  using FlockBehavior::FlockBehavior;
  Vec2 CalculateMove(FlockAgent& agent, const std::vector<Ref<Node>>& context, Flock& flock) override;

  std::vector<std::shared_ptr<FlockBehavior>> behaviors;
  std::vector<float> weights;
};

// Steps its agents each frame, once `Init` has given it them.
class Flock : public Component {
 public:
  static constexpr float AgentDensity = 0.08f;

  void Init(const std::vector<Ref<FlockAgent>>& newAgents);
  // Every collider within the neighbour radius of the agent, but its own, as its node.
  std::vector<Ref<Node>> GetNearbyObjects(const FlockAgent& agent) const;
  float SquareAvoidanceRadius() const { return squareAvoidanceRadius; }
  const std::vector<Ref<FlockAgent>>& Agents() const { return agents; }
  bool IsInited() const { return isInited; }

  // The template of an agent. The flock is handed its agents, so it makes none from it.
  std::string agentTemplate;
  std::vector<Ref<FlockAgent>> agents;
  std::shared_ptr<FlockBehavior> behavior;
  int startingCount = 250;
  float driveFactor = 10;
  float maxSpeed = 5;
  float neighborRadius = 1.5f;
  float avoidanceRadiusMultiplier = 0.5f;

 private:
  void OnFrame() override;

  float squareMaxSpeed = 0;
  float squareNeighborRadius = 0;
  float squareAvoidanceRadius = 0;
  bool isInited = false;
};

}  // namespace pelmora
