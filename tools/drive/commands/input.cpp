// Commands that touch the screen and the keyboard. Coordinates are window pixels, as in a picture.
#include "engine/input/input.h"

#include "drive/player.h"
#include "drive/stage.h"
#include "drive/vocabulary.h"
#include "engine/graphics/camera.h"
#include "engine/input/picking.h"
#include "engine/ui/scroll_view.h"

namespace pelmora::drive {
namespace {

// In seconds: for a node to come within reach, and then to stand still, which some never do.
constexpr double kReachPatience = 5;
constexpr double kStillPatience = 1;
constexpr float kStillPixels = 0.25f;

struct Target {
  Ref<Node> node;
  Vec2 point;
};

Vec2 ReadPoint(Arguments& arguments) {
  const double x = arguments.Number();
  return Camera::WindowToWorld({x, arguments.Number()});
}

void ScrollIntoView(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    auto* const scroller = above->Get<ScrollView>();
    if (!scroller || !scroller->IsRunning() || !node.IsWithin(scroller->Content())) continue;
    if (!above->WorldRect().Contains(node.WorldRect().Centre())) scroller->ScrollToChild(node);
  }
}

// Of several nodes of one name, the first that a tap would reach.
std::optional<Target> Aim(const std::string& path) {
  const std::vector<Node*> nodes = FindNodes(path);
  if (nodes.empty()) return std::nullopt;
  const TapMap taps;
  for (Node* node : nodes) {
    if (WhyHidden(*node)) continue;
    if (const std::optional<Vec2> point = taps.PointOn(*node)) return Target{node, *point};
  }
  ScrollIntoView(*nodes.front());
  return std::nullopt;
}

std::string Obstacle(const std::string& path) {
  const std::vector<Node*> nodes = FindNodes(path);
  if (nodes.empty()) return "no active node has that name";
  if (const std::optional<std::string> reason = WhyHidden(*nodes.front())) return *reason;
  const Node* const hit = PickNode(nodes.front()->WorldRect().Centre());
  return hit ? hit->Path() + " would take the tap" : "it takes no taps";
}

void AwaitStillness(Player& player, const Ref<Node>& node) {
  std::optional<Vec2> last;
  const auto isStill = [&] {
    if (!node) return true;
    const Vec2 now = Camera::WorldToWindow(node->WorldRect().Centre());
    const std::optional<Vec2> before = std::exchange(last, now);
    return before && Distance(*before, now) < kStillPixels;
  };
  player.WaitUntil(isStill, kStillPatience);
}

// A node that stays greyed is tapped all the same, so that a script can show that nothing comes of it.
void TapNamed(Player& player, const std::string& path) {
  std::optional<Target> target;
  const auto isReady = [&] { return (target = Aim(path)) && Reacts(*target->node); };
  if (player.WaitUntil(isReady, kReachPatience)) {
    AwaitStillness(player, target->node);
    player.WaitUntil(isReady, kReachPatience);
  }
  if (!target) Fail("{}", Obstacle(path));
  player.TapAt(target->point);
}

void Tap(Player& player, Arguments& arguments) {
  if (arguments.StartsWithNumber()) return player.TapAt(ReadPoint(arguments));
  TapNamed(player, arguments.Rest());
}

// Between two points of the window, or from a point of the named node that takes taps, by so many pixels: a node
// stands elsewhere on a taller or a squarer window, and so would a fixed point miss it.
void Drag(Player& player, Arguments& arguments) {
  if (arguments.StartsWithNumber()) {
    const Vec2 from = ReadPoint(arguments);
    return player.Drag(from, ReadPoint(arguments));
  }
  const std::string path = arguments.Word();
  std::optional<Target> target;
  const auto isInReach = [&] { return (target = Aim(path)).has_value(); };
  if (player.WaitUntil(isInReach, kReachPatience)) {
    AwaitStillness(player, target->node);
    player.WaitUntil(isInReach, kReachPatience);
  }
  if (!target) Fail("{}", Obstacle(path));
  const Vec2 from = Camera::WorldToWindow(target->point);
  const double x = arguments.Number();
  const Vec2 by{static_cast<float>(x), static_cast<float>(arguments.Number())};
  player.Drag(target->point, Camera::WindowToWorld(from + by));
}

void PressKey(Player& player, Arguments& arguments) {
  const std::string name = arguments.Word();
  Input::QueueKey(name == "back" ? key::kBack : name == "enter" ? key::kReturn : name);
  player.DeliverInput();
}

void Type(Player& player, Arguments& arguments) {
  Input::QueueText(arguments.Rest());
  player.DeliverInput();
}

const Word<Command> kTap("tap", {Tap});
const Word<Command> kDrag("drag", {Drag});
const Word<Command> kKey("key", {PressKey});
const Word<Command> kType("type", {Type});

}  // namespace
}  // namespace pelmora::drive
