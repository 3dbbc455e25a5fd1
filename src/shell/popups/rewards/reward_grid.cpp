/*
 * Spreads rewards over centred rows and fits the whole block into the node's rectangle. TakeRows
 * picks the cell size from the count, asks GridSlots for the places, puts a pooled row in each and
 * then scales the node.
 */
#include "shell/popups/rewards/reward_grid.h"

#include "shell/effects/take_free.h"
#include "shell/popups/rewards/reward_element.h"

namespace pelmora {
namespace {

constexpr Vec2 kCrowdedCell{240, 240};
constexpr Vec2 kCrowdedSpacing{20, 80};
constexpr int kRoomyColumns = 3;
constexpr int kCrowdedColumns = 4;
// How much a reward or two may grow to fill the room.
constexpr float kMostZoom = 1.6f;

int DivideUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

std::vector<Vec2> GridSlots(int count, int maxColumns, Vec2 pitch) {
  std::vector<Vec2> slots;
  const int rows = DivideUp(count, maxColumns);
  for (int row = 0; row < rows; ++row) {
    // Each row takes its rounded-up share of what is left, so seven in three columns become 3, 2
    // and 2. A count of zero gives no rows.
    const int inRow = DivideUp(count - static_cast<int>(slots.size()), rows - row);
    for (int column = 0; column < inRow; ++column) {
      slots.push_back(Vec2(2 * column - (inRow - 1), (rows - 1) - 2 * row) * pitch / 2);
    }
  }
  return slots;
}

std::vector<Ref<RewardElement>> RewardGrid::TakeRows(int count) {
  for (const Ref<RewardElement>& row : _poolReward) row->SetActive(false);
  const bool isCrowded = count > kMostInRoomyCells;
  if (isCrowded) {
    cellSize = kCrowdedCell;
    spacing = kCrowdedSpacing;
  }

  std::vector<Ref<RewardElement>> rows;
  Vec2 needed = cellSize;
  for (const Vec2 slot : GridSlots(count, isCrowded ? kCrowdedColumns : kRoomyColumns, cellSize + spacing)) {
    rows.emplace_back(TakeFree(_poolReward, rowTemplate, GetNode()))->GetNode().SetPosition(slot);
    // The slots lie evenly around the origin, so twice the furthest slot plus one cell is the full
    // extent.
    needed = {std::max(needed.x, 2 * slot.x + cellSize.x), std::max(needed.y, 2 * slot.y + cellSize.y)};
  }
  const Vec2 room = GetNode().Size();
  // Nine cells of 280 need 880 by 900.
  GetNode().SetScale(std::min({kMostZoom, room.x / needed.x, room.y / needed.y}));
  return rows;
}

}  // namespace pelmora
