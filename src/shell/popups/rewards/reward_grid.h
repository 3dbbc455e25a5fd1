#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace pelmora {

class RewardElement;

// The middles of `count` cells around the origin, in even rows from the top, each of them centred.
std::vector<Vec2> GridSlots(int count, int maxColumns, Vec2 pitch);

// Lays out pooled reward rows, as large as its node's rectangle allows.
class RewardGrid : public Component {
 public:
  static constexpr int kMostInRoomyCells = 9;

  RewardGrid(Template rowTemplate, Vec2 cellSize) : rowTemplate(std::move(rowTemplate)), cellSize(cellSize) {}

  // Hides all rows, then hands out that many in their places. Cells that once had to shrink stay small.
  std::vector<Ref<RewardElement>> TakeRows(int count);

 private:
  Template rowTemplate;
  Vec2 cellSize;
  Vec2 spacing{20, 30};
  std::vector<Ref<RewardElement>> _poolReward;
};

}  // namespace pelmora
