// The flock tool: two flocks of birds wheel in a circle of sky, each keeping with its own kind and clear of every bird.
#include <fmt/format.h>

#include "birds/bird_tools.h"
#include "birds/flock.h"
#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/graphics/rig.h"
#include "engine/input/input.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

constexpr int kAgentsPerFlock = 40;
constexpr std::array kFlockKinds{2, 7};
// A bird's rig is drawn in canvas units; in the sky a bird is half a perch wide.
constexpr float kRigScale = 1.0f / 90;
constexpr Vec2 kAgentSize{0.6f, 0.5f};
constexpr float kTurnSpeed = 10;
constexpr float kCircleRadius = 7;
// What the circle keeps from the screen's sides, so that the birds that turn at its edge stay in sight, tails and all.
constexpr float kCircleMargin = 1.5f;
constexpr Color kSky = Color::Hex(0x9FD8F0);
constexpr Color kRing = Color::Hex(0xFFFFFF, 0.25f);
constexpr std::string_view kBirdLayer = "bird";

// Each frame turns the agent's bird toward where it flies.
class FacingBody : public Component {
 public:
  explicit FacingBody(FlockAgent& agent) : agent(agent) {}

 private:
  void OnFrame() override {
    if (agent) agent->LockAtToDirection(agent->Up(), kTurnSpeed);
  }
  Ref<FlockAgent> agent;
};

struct Weights {
  float alignment = 1;
  float cohesion = 4;
  float avoidance = 3;
  float stayInRadius = 1.5f;
};

// Keys 1 to 4 switch the behaviours; Space scatters the birds; a tap moves the circle.
class FlockPlayground : public Component {
 public:
  FlockPlayground(Node& sky, Label& status, Node& ring, float radius)
      : sky(sky), status(status), ring(ring), radius(radius) {}

 private:
  struct Part {
    const char* key;
    const char* name;
    float Weights::* weight;
  };
  static constexpr std::array kParts{
      Part{"1", "alignment", &Weights::alignment},
      Part{"2", "cohesion", &Weights::cohesion},
      Part{"3", "avoidance", &Weights::avoidance},
      Part{"4", "circle", &Weights::stayInRadius},
  };

  void OnCreate() override {
    stay = std::make_shared<StayInRadiusBehavior>("stay in the circle");
    stay->radius = radius;
    avoidance = std::make_shared<AvoidanceBehavior>("avoidance");
    avoidance->filter = std::make_shared<PhysicsLayerFilter>(std::set<std::string>{std::string(kBirdLayer)});
    const auto sameFlock = std::make_shared<SameFlockFilter>();
    for (size_t f = 0; f < kFlockKinds.size(); ++f) {
      Node& node = sky->AddChild(fmt::format("flock{}", f));
      Flock& flock = node.Add<Flock>();
      flock.startingCount = kAgentsPerFlock;
      const auto alignment = std::make_shared<AlignmentBehavior>("alignment");
      alignment->filter = sameFlock;
      // Each flock its own smoothing, since the object keeps one velocity for all it moves.
      const auto cohesion = std::make_shared<SteeredCohesionBehavior>("cohesion");
      cohesion->filter = sameFlock;
      const auto mix = std::make_shared<CompositeBehavior>(fmt::format("flock {} mix", f));
      mix->behaviors = {alignment, cohesion, avoidance, stay};
      flock.behavior = mix;
      mixes.push_back(mix);
      std::vector<Ref<FlockAgent>> agents;
      for (int i = 0; i < flock.startingCount; ++i) agents.emplace_back(MakeAgent(node, kFlockKinds[f]));
      flock.Init(agents);
      flocks.emplace_back(flock);
    }
    Scatter();
    Apply();
  }

  void OnFrame() override {
    for (const Part& part : kParts) {
      if (Input::WasKeyPressed(part.key)) {
        float& weight = weights.*part.weight;
        weight = weight == 0 ? Weights{}.*part.weight : 0;
        Apply();
      }
    }
    if (Input::WasKeyPressed("space")) Scatter();
    if (Input::WentDown()) {
      stay->center = Input::PointerPosition();
      ring->SetWorldPosition(stay->center);
    }
  }

  FlockAgent& MakeAgent(Node& parent, int kind) {
    Node& node = parent.AddChild("agent", {.size = kAgentSize});
    node.Add<Sensor>(std::string(kBirdLayer));
    Node& body = node.AddChild("body");
    Rig& rig = body.AddChild("rig", {.at = {0, -0.25f}}).SetScale(kRigScale).Add<Rig>("bird");
    rig.SetSkin(fmt::format("k{}", kind));
    rig.Play("fly", true);
    FlockAgent& agent = node.Add<FlockAgent>(body);
    node.Add<FacingBody>(agent);
    return agent;
  }

  // Every bird to a random place in a disc around the circle's middle, facing a random way.
  void Scatter() {
    for (const Ref<Flock>& flock : flocks) {
      const float spread = static_cast<float>(flock->startingCount) * Flock::AgentDensity;
      for (const Ref<FlockAgent>& agent : flock->Agents()) {
        const float angle = Random::Range(0.0f, 360.0f);
        const float distance = spread * std::sqrt(Random::Value());
        agent->GetNode().SetWorldPosition(stay->center + Direction(angle) * distance);
        agent->GetNode().SetRotation(Random::Range(0.0f, 360.0f));
      }
    }
  }

  void Apply() {
    for (const auto& mix : mixes) {
      mix->weights.clear();
      for (const Part& part : kParts) mix->weights.push_back(weights.*part.weight);
    }
    // Two to a line.
    std::string text;
    for (size_t i = 0; i < kParts.size(); ++i) {
      const Part& part = kParts[i];
      text += fmt::format("{}{} {} {}",
                          i == 0       ? ""
                          : i % 2 == 0 ? "\n"
                                       : "    ",
                          part.key, part.name, weights.*part.weight == 0 ? "off" : "on");
    }
    status->SetText(text);
  }

  Ref<Node> sky;
  Ref<Label> status;
  Ref<Node> ring;
  float radius;
  Weights weights;
  std::shared_ptr<StayInRadiusBehavior> stay;
  std::shared_ptr<AvoidanceBehavior> avoidance;
  std::vector<std::shared_ptr<CompositeBehavior>> mixes;
  std::vector<Ref<Flock>> flocks;
};

void BuildFlockTool() {
  Node& sky = Node::MakeRoot("Sky");
  const Rect view = Camera::View();
  sky.AddChild("backdrop", {.size = view.Size() * 2})
      .Add<Image>("fx/pixel", kSky)
      .SetSorting(Sorting{Layer::Default, -100});
  // As wide as a narrow screen allows.
  const float radius = std::min(kCircleRadius, view.Size().x / 2 - kCircleMargin);
  Node& ring = sky.AddChild("ring", {.size = {2 * radius, 2 * radius}});
  ring.Add<Image>("fx/ring", kRing).SetSorting(Sorting{Layer::Default, -50});

  Node& hud = Node::MakeRoot("Hud");
  Canvas::AddTo(hud, {Layer::UI});
  skin::Title(hud, "title",
              {.at = {0, -140}, .size = {1000, 120}, .anchor = anchor::kTop, .text = "Flocking", .on = skin::On::Dark});
  Label& status = skin::Body(
      hud, "status", {.at = {0, -280}, .size = {1000, 130}, .anchor = anchor::kTop, .text = "", .on = skin::On::Dark});
  skin::Body(hud, "help",
             {.at = {0, 320},
              .size = {1000, 120},
              .anchor = anchor::kBottom,
              .text = "Keys 1 to 4 switch a behaviour, Space scatters the birds, a tap moves the circle.",
              .on = skin::On::Dark});
  sky.Add<FlockPlayground>(sky, status, ring, radius);
}

const RegisteredTool kFlock("flock", "two flocks of birds steered by alignment, cohesion, avoidance and a circle",
                            BuildFlockTool);

}  // namespace
}  // namespace pelmora
