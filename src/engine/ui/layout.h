#pragma once

#include <limits>
#include <vector>

#include "engine/scene/node.h"

namespace pelmora {

struct LayoutOptions {
  float spacing = 0;
  Insets padding;
  // Where the children gather in the node's rectangle, and how they line up with each other.
  Vec2 align = anchor::kCentre;
  // A row takes the width of its children, a column or a grid their height.
  bool fitsContent = false;
};

// Places the active children of its node in lines, left to right and top to bottom, at the end of every frame; in a
// language read from right to left, from right to left. Children keep their own size, and their scale does not count.
// While it is disabled they stay where they are.
class LayoutGroup : public Component {
 public:
  LayoutOptions& Options() { return options; }

  // For code that needs the places before the frame ends. Groups on the children go first.
  void Apply() const;
  static void ApplyAll();

 protected:
  static constexpr size_t kOneLine = std::numeric_limits<size_t>::max();

  LayoutGroup(size_t perLine, const LayoutOptions& options) : perLine(perLine), options(options) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Line {
    std::vector<Node*> nodes;
    Vec2 size;
  };

  std::vector<Line> MeasureLines() const;
  void FitTo(Vec2 content) const;

  size_t perLine;
  LayoutOptions options;
};

class RowLayout : public LayoutGroup {
 public:
  explicit RowLayout(const LayoutOptions& options = {}) : LayoutGroup(kOneLine, options) {}
};

class ColumnLayout : public LayoutGroup {
 public:
  explicit ColumnLayout(const LayoutOptions& options = {}) : LayoutGroup(1, options) {}
};

class GridLayout : public LayoutGroup {
 public:
  explicit GridLayout(size_t columns, const LayoutOptions& options = {}) : LayoutGroup(columns, options) {}
};

// Marks a child, such as a background, that the group on its parent leaves alone.
class OutsideLayout : public Component {};

// A row placed by hand whose order has a reading direction, such as an icon before its words: in a language read from
// right to left, its children stand mirrored about its middle, and the texts among them that keep to one side keep to
// the other. Pictures that point the way of reading, such as a ship that flies on, face the other way too. It follows
// the language as that changes.
class MirroredForReading : public Component {
 public:
  explicit MirroredForReading(std::vector<Ref<Node>> turning = {}) : turning(std::move(turning)) {}

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  struct Place {
    Ref<Node> node;
    float x = 0;
  };

  void Mirror(bool value);

  std::vector<Place> asBuilt;
  std::vector<Ref<Node>> turning;
  bool isMirrored = false;
};

}  // namespace pelmora
