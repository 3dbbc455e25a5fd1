#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace pelmora::drive {

// The active nodes that a path such as "WinBox/nextBtn" names, in tree order. Each part lies anywhere below the one
// before, and "row[2]" is the third of its name.
std::vector<Node*> FindNodes(std::string_view path);

// Why the player cannot see a node, or none when it is in sight. Being covered does not count.
std::optional<std::string> WhyHidden(const Node& node);
// Of the node's own label or text input, or else of the first active label below it.
std::optional<std::string> TextOf(const Node& node);
// False for a greyed button and for anything in a group that is not interactable.
bool Reacts(const Node& node);

// What takes taps at this moment.
class TapMap {
 public:
  // A world point at which a tap reaches the node, as near to its middle as can be.
  std::optional<Vec2> PointOn(const Node& node) const;
  // One point on each thing that would react to a tap.
  std::vector<Vec2> LivePoints() const;

 private:
  std::optional<Vec2> PointWithin(const Rect& area, const Node& node) const;

  std::vector<DrawItem> stage = DrawList::Collect();
};

}  // namespace pelmora::drive
