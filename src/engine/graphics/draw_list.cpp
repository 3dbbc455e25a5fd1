/*
 * Flattens the node trees of the world into one sorted list of graphics. Each visit copies what
 * its parent hands down, lets the node's components change the copy, files the node's graphics
 * with it and passes it on to the children. Items and ranks grow side by side in walk order; then
 * the ranks alone are sorted and pick the items out by index. The walk is shared by all calls, so
 * Collect must not run on two threads at once.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/rect_mask.h"
#include "engine/scene/world.h"

namespace pelmora {
namespace {

enum class Role { None, Graphic, Canvas, Group, Mask };

Role FindRole(const Component* component) {
  if (dynamic_cast<const Graphic*>(component)) return Role::Graphic;
  if (dynamic_cast<const Canvas*>(component)) return Role::Canvas;
  if (dynamic_cast<const CanvasGroup*>(component)) return Role::Group;
  return dynamic_cast<const RectMask*>(component) ? Role::Mask : Role::None;
}

// Remembered for each type: the casts would cost more than the rest of the walk.
Role RoleOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Role> roles;
  // Asked before the table, since a role holds for a whole type but running only for one
  // component.
  if (!component.IsRunning()) return Role::None;
  const auto [entry, isNew] = roles.try_emplace(&typeid(component));
  if (isNew) entry->second = FindRole(&component);
  return entry->second;
}

// Compared field by field from the top, so the order of the fields is the order of sorting. No two
// ranks share a tree order, so the sort meets no ties.
struct Rank {
  Sorting sorting;
  float nearness = 0;
  uint64_t holderSerial = 0;
  size_t treeOrder = 0;

  auto operator<=>(const Rank&) const = default;
};

// What a node hands down to its children.
struct Inherited {
  DrawItem item;
  float depth = 0;
  // The root's, outside any canvas.
  Rank rank;
  bool isOnCanvas = false;
};

class Walk {
 public:
  void Visit(const Node& node, const Inherited& above) {
    // A scale of zero would also leave Contains without a transform that it can invert.
    if (!node.IsActiveInTree() || node.Scale().x == 0 || node.Scale().y == 0) return;
    Inherited state = above;
    // Both calls need the parent's rectangle, so the transform comes before the rectangle is
    // replaced.
    state.item.toWorld = state.item.toWorld * node.ToParent(state.item.rect);
    state.item.rect = node.RectWithin(state.item.rect);
    state.depth += node.Depth();
    // Farther sorts first: a depth of 2 with a child's 3 gives the child a nearness of -5, below
    // its parent's -2. On a canvas the rank stays the canvas's.
    if (!state.isOnCanvas) state.rank.nearness = -state.depth;

    const size_t first = items.size();
    for (Component* component : node.Components()) Apply(*component, state);
    // Only now, since a node's graphics obey even the components that were added after them.
    for (size_t i = first; i < items.size(); ++i) Complete(i, state);
    for (const Node* child : node.Children()) Visit(*child, state);
  }

  // Leaves the walk empty, but with its room.
  std::vector<DrawItem> TakeSorted() {
    std::sort(ranks.begin(), ranks.end());
    std::vector<DrawItem> sorted;
    sorted.reserve(items.size());
    for (const Rank& rank : ranks) sorted.push_back(items[rank.treeOrder]);
    items.clear();
    ranks.clear();
    return sorted;
  }

 private:
  void Apply(Component& component, Inherited& state) {
    DrawItem& item = state.item;
    switch (RoleOf(component)) {
      case Role::None: break;
      case Role::Graphic: items.push_back({.graphic = static_cast<Graphic&>(component)}); break;
      case Role::Canvas:
        state.rank = {static_cast<const Canvas&>(component).GetSorting(), -state.depth, component.Id().serial};
        state.isOnCanvas = true;
        break;
      case Role::Group: {
        const auto& group = static_cast<const CanvasGroup&>(component);
        item.alpha *= Clamp01(group.Alpha());
        item.isInteractable &= group.IsInteractable();
        item.blocksTaps &= group.BlocksTaps();
        break;
      }
      case Role::Mask: {
        const Rect bounds = item.toWorld.Map(item.rect);
        item.clip = item.clip ? item.clip->Intersection(bounds) : bounds;
        break;
      }
    }
  }

  void Complete(size_t index, const Inherited& state) {
    const Ref<Graphic> graphic = items[index].graphic;
    items[index] = state.item;
    items[index].graphic = graphic;
    const std::optional<Sorting>& own = graphic->OwnSorting();
    // A sorting of its own takes a graphic out of its canvas's order, but the clip and the alpha
    // in the item still hold.
    ranks.push_back(own ? Rank{*own, -state.depth, graphic.Id().serial} : state.rank);
    ranks.back().treeOrder = index;
  }

  std::vector<DrawItem> items;
  std::vector<Rank> ranks;
};

}  // namespace

bool DrawItem::Contains(Vec2 worldPoint) const {
  return (!clip || clip->Contains(worldPoint)) && rect.Contains(toWorld.Inverse().Map(worldPoint));
}

std::vector<DrawItem> DrawList::Collect() {
  static Walk walk;
  // Outside canvases, the root's serial keeps one tree's graphics together where sorting and
  // nearness are equal.
  for (const Node* root : World::Roots()) walk.Visit(*root, {.rank = {.holderSerial = root->Id().serial}});
  return walk.TakeSorted();
}

}  // namespace pelmora
