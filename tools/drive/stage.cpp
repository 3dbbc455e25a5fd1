/*
 * Finds nodes of the running game by path, tells why one cannot be seen, reads its text, and looks
 * for points where a tap would reach it. Lookups walk the active part of the scene tree, while
 * `TapMap` works on the drawn items in `stage`. It does not trust a node's rectangle alone: each
 * point it gives has been put to `PickNode`, so a node partly under another yields a point on its
 * open part, or none.
 */
#include "drive/stage.h"

#include "classic/kit/kq_ui_button.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/graphics/rect_mask.h"
#include "engine/input/picking.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"

namespace pelmora::drive {
namespace {

// Anything fainter than this counts as not shown.
constexpr float kFaintestAlpha = 0.01f;
// Places to try across a rectangle, the likeliest first.
constexpr std::array kTapFractions{0.5f, 0.3f, 0.7f, 0.08f, 0.92f};

void CollectNamed(const std::vector<Node*>& nodes, std::string_view name, std::vector<Node*>& found) {
  for (Node* node : nodes) {
    if (!node->IsActiveInTree()) continue;
    // The search goes on below a match, so a node within another of the same name is found as
    // well. The children of both then become starting points for the next part of a path, and a
    // node below them is reached twice; the test keeps it single.
    if (node->Name() == name && std::ranges::find(found, node) == found.end()) found.push_back(node);
    CollectNamed(node->Children(), name, found);
  }
}

std::vector<Node*> FindAmong(const std::vector<Node*>& nodes, const std::string& part) {
  const size_t bracket = part.ends_with(']') ? part.rfind('[') : std::string::npos;
  std::vector<Node*> found;
  CollectNamed(nodes, part.substr(0, bracket), found);
  if (bracket == std::string::npos) return found;
  // For "Row[2]" the bracket is at 3, the name is "Row" and the one character between the brackets
  // gives 2, the third match. The index counts the matches under all parents together. Text that
  // is no number becomes -1 and finds nothing.
  const int index = ParseInt(part.substr(bracket + 1, part.size() - bracket - 2)).value_or(-1);
  if (index < 0 || index >= std::ssize(found)) return {};
  return {found[index]};
}

// Limited to leaves that take no taps: a faint parent can still have visible children, and a faint
// graphic that takes taps can serve as a tap area.
bool IsFadedLeaf(const Node& node) {
  const auto* const graphic = node.Get<Graphic>();
  return graphic && node.ChildCount() == 0 && !graphic->TakesTaps() &&
         (!graphic->IsEnabled() || graphic->Alpha() < kFaintestAlpha);
}

// A node of no size counts by its point.
bool Shows(const Rect& window, const Rect& rect) { return window.Overlaps(rect) || window.Contains(rect.Centre()); }

// Tells whether a tap that lands on `hit` counts as one on `node`. A node with a handler of its
// own needs that same handler to get the tap. Any other node is reached through whatever lies
// within it, or through a graphic around it that shares its handler: a label is reached by its
// button's face, but not by an icon beside it.
bool Reaches(const Node& hit, const Node& node) {
  const Component* const handler = FindHandler<PointerHandler>(&node);
  const bool isSameHandler = handler && handler == FindHandler<PointerHandler>(&hit);
  if (handler && &handler->GetNode() == &node) return isSameHandler;
  return hit.IsWithin(node) || (isSameHandler && node.IsWithin(hit));
}

}  // namespace

std::vector<Node*> FindNodes(std::string_view path) {
  std::vector<Node*> found;
  std::vector<Node*> below = World::Roots();
  for (const std::string& part : Split(path, '/')) {
    // Each part may match at any depth below the matches of the part before, so "Shop/Buy" finds
    // an active Buy anywhere under an active Shop. `below` is emptied here and refilled with the
    // children of the new matches.
    found = FindAmong(std::exchange(below, {}), part);
    for (const Node* node : found) below.insert(below.end(), node->Children().begin(), node->Children().end());
  }
  return found;
}

std::optional<std::string> WhyHidden(const Node& node) {
  if (!node.IsActiveInTree()) return "it is inactive";
  // Covers a zero scale on any ancestor too, as the matrix runs from the node to the world.
  if (node.ToWorld().Determinant() == 0) return "it is scaled to nothing";
  if (IsFadedLeaf(node)) return "it is transparent";
  const Rect rect = node.WorldRect();
  // Starts at the node itself, so its own group and mask count. The nearest cause is the one
  // named, and a node that is partly inside a mask passes.
  for (const Node* above = &node; above; above = above->Parent()) {
    const auto* const group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && group->Alpha() < kFaintestAlpha) return above->Name() + " is transparent";
    const auto* const mask = above->Get<RectMask>();
    if (mask && mask->IsEnabled() && !Shows(above->WorldRect(), rect)) return "it lies outside " + above->Name();
  }
  if (!Shows(Camera::View(), rect)) return "it lies off the screen";
  return std::nullopt;
}

std::optional<std::string> TextOf(const Node& node) {
  // A field answers with its own content before any label beneath it is considered.
  if (const auto* input = node.Get<TextInput>()) return input->Text();
  for (const Ref<Label>& label : node.GetAllInChildren<Label>()) {
    if (label->IsRunning()) return label->Text();
  }
  return std::nullopt;
}

// A kit button of the front end also waits while another's click blocks them all.
bool Reacts(const Node& node) {
  // Null both without a handler and with one that is not a button; only the tree's state then
  // decides.
  const auto* const button = dynamic_cast<Button*>(FindHandler<PointerHandler>(&node));
  const bool isKitBlocked =
      button && button->GetNode().Get<classic::KQUIButton>() && !classic::SettingKQUIButton::ThisRun().isClickAvaiable;
  return IsInteractableInTree(node) && (!button || button->IsInteractable()) && !isKitBlocked;
}

std::optional<Vec2> TapMap::PointOn(const Node& node) const {
  // The node's own rectangle comes first. The drawn parts below it help where that rectangle has
  // no size or is covered while a child reaches beyond it.
  if (const std::optional<Vec2> point = PointWithin(node.WorldRect(), node)) return point;
  for (const DrawItem& item : stage) {
    if (!item.graphic->TakesTaps() || !item.graphic->GetNode().IsWithin(node)) continue;
    if (const std::optional<Vec2> point = PointWithin(item.toWorld.Map(item.rect), node)) return point;
  }
  return std::nullopt;
}

std::vector<Vec2> TapMap::LivePoints() const {
  std::vector<Vec2> points;
  for (const DrawItem& item : stage) {
    const Node& node = item.graphic->GetNode();
    // The handler is tested apart from `Reacts`, which can hold for a node that nothing handles
    // taps for.
    if (!item.graphic->TakesTaps() || !FindHandler<PointerHandler>(&node) || !Reacts(node)) continue;
    if (const std::optional<Vec2> point = PointWithin(item.toWorld.Map(item.rect), node)) points.push_back(*point);
  }
  return points;
}

std::optional<Vec2> TapMap::PointWithin(const Rect& area, const Node& node) const {
  // Tries the middle row first, from its centre outwards. For an area of 100 by 40 at the origin,
  // the first points are (50, 20), (30, 20) and (70, 20), and after 25 misses there is no point.
  for (const float y : kTapFractions) {
    for (const float x : kTapFractions) {
      const Vec2 point = area.min + area.Size() * Vec2(x, y);
      const Node* const hit = PickNode(point, stage);
      if (hit && Reaches(*hit, node)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace pelmora::drive
