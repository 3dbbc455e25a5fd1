// Commands that show what the game is doing.
#include <fmt/ranges.h>

#include "drive/covers.h"
#include "drive/player.h"
#include "drive/stage.h"
#include "drive/vocabulary.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/label.h"
#include "engine/input/picking.h"
#include "engine/scene/world.h"
#include "engine/storage/prefs.h"

namespace pelmora::drive {
namespace {

// In canvas units: about the width of a fingertip.
constexpr float kSmallestTarget = 100;

// The cast gives null for a component that is not a graphic, which is then passed over. One
// running graphic that takes taps is enough.
bool TakesTaps(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const Component* component) {
    const auto* const graphic = dynamic_cast<const Graphic*>(component);
    return graphic && graphic->IsRunning() && graphic->TakesTaps();
  });
}

// A small button is as large as the touch area below it.
bool FitsAFinger(const Node& node) {
  // The shorter side decides, after rounding: 99.6 by 300 passes as 100, while 99.4 by 300 does
  // not. A node that fails can still pass through any descendant that takes taps and is large
  // enough.
  const Vec2 size = node.WorldRect().Size() / Camera::CanvasScale();
  if (TakesTaps(node) && std::round(std::min(size.x, size.y)) >= kSmallestTarget) return true;
  return std::ranges::any_of(node.Children(), [](const Node* child) { return FitsAFinger(*child); });
}

// The size is judged from the handler's node downwards, not from this node, so a small graphic is
// not blamed when the handler has a larger touch area.
bool IsSmallTarget(const Node& node) {
  const Component* const handler = FindHandler<PointerHandler>(&node);
  return handler && TakesTaps(node) && !FitsAFinger(handler->GetNode());
}

// Each note begins with a blank because Describe appends it to a finished line. The order of the
// tests matters: a node with no free point reads as covered, whether or not it would react.
std::string TapNotes(const Node& node, const TapMap& taps) {
  if (!TakesTaps(node)) return {};
  if (!FindHandler<PointerHandler>(&node)) return " blocks";
  const std::string state = !taps.PointOn(node) ? " covered" : Reacts(node) ? " taps" : " greyed";
  return IsSmallTarget(node) ? state + " SMALL" : state;
}

// What a printout and a picture are checked against.
struct Sight {
  TapMap taps;
  Covers covers;
};

// An inactive node ends the walk for its whole subtree. A hidden one only skips its own flaws,
// since its children have been visited by then and may be in sight.
void CollectFlaws(const Node& node, const Sight& sight, std::vector<std::string>& flaws) {
  if (!node.IsActiveInTree()) return;
  for (const Node* child : node.Children()) CollectFlaws(*child, sight, flaws);
  if (WhyHidden(node)) return;
  // A small target with no point free to tap is left out, as nobody could aim at it now.
  if (IsSmallTarget(node) && sight.taps.PointOn(node)) flaws.push_back(node.Path() + " is too small for a finger");
  const auto* const label = node.Get<Label>();
  if (!label) return;
  if (label->Overflows()) flaws.push_back(fmt::format("\"{}\" overflows {}", label->Text(), node.Path()));
  if (const auto covered = sight.covers.Of(node)) {
    flaws.push_back(fmt::format("\"{}\" of {} lies {}", label->Text(), node.Path(), covered->Describe()));
  }
  if (label->Text().starts_with("s_")) flaws.push_back(fmt::format("{} shows the key {}", node.Path(), label->Text()));
}

std::string Describe(const Node& node, const Sight& sight) {
  const Rect rect = node.WorldRect();
  // World y grows upwards, so the top left corner is the least x with the greatest y.
  const Vec2 corner = Camera::WorldToWindow({rect.min.x, rect.max.y});
  const Vec2 size = rect.Size() * Camera::PixelsPerUnit();
  std::string line =
      fmt::format("{} {},{} {:.0f}x{:.0f}", node.Name(), std::lround(corner.x), std::lround(corner.y), size.x, size.y);
  if (const auto* label = node.Get<Label>()) {
    // Line breaks in the text are written as a backslash and an n, to keep each node on one line
    // of the tree.
    line += fmt::format(" \"{}\"{}", ReplaceAll(label->Text(), "\n", "\\n"), label->Overflows() ? " OVERFLOWS" : "");
    if (const auto covered = sight.covers.Of(node)) {
      line += (covered->isAbove ? " COVERED by " : " ACROSS ") + covered->by->Path();
    }
  }
  return line + TapNotes(node, sight.taps);
}

// A node out of sight is listed only for the sake of a child that is in sight.
std::string Tree(const Node& node, const Sight& sight, size_t indent) {
  if (!node.IsActiveInTree()) return {};
  std::string below;
  // The children are built before the node's own line, because a hidden node is kept only if they
  // yield something. They still stand below it in the result, two columns further in.
  for (const Node* child : node.Children()) below += Tree(*child, sight, indent + 2);
  if (below.empty() && WhyHidden(node)) return {};
  return std::string(indent, ' ') + Describe(node, sight) + '\n' + below;
}

// With no argument the whole world is printed, otherwise each node found for the rest of the line,
// starting at the margin. One Sight serves them all.
void PrintTree(Arguments& arguments) {
  const Sight sight;
  for (const Node* top : arguments.IsEmpty() ? World::Roots() : FindNodes(arguments.Rest())) {
    fmt::print("{}", Tree(*top, sight, 0));
  }
}

void PrintPrefs(Arguments&) {
  for (const std::string& key : Prefs::Keys()) {
    fmt::print("{}={}\n", key, ReplaceAll(Prefs::Describe(key).value_or(""), "\n", "\\n"));
  }
}

// The next word picks the printout, and the words after it are left for that printout to read.
void Print(Player&, Arguments& arguments) { Word<Printout>::Read(arguments).print(arguments); }

// The picture comes first, so that it shows what the failure speaks of.
void Shot(Player& player, Arguments& arguments) {
  player.SavePicture(arguments.Word());
  const Sight sight;
  std::vector<std::string> flaws;
  // All roots are walked before failing, so that a single failure lists every flaw found.
  for (const Node* root : World::Roots()) CollectFlaws(*root, sight, flaws);
  if (!flaws.empty()) Fail("{}", fmt::join(flaws, "\n  "));
}

const Word<Command> kPrint("print", {Print});
const Word<Command> kShot("shot", {Shot});

const Word<Printout> kTree("tree", {PrintTree});
const Word<Printout> kPrefs("prefs", {PrintPrefs});

}  // namespace
}  // namespace pelmora::drive
