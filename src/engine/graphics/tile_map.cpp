/*
 * Keeps each filled cell's tile name beside the child node that draws it, so setting a tile
 * replaces or removes both together. Each tile set also widens the covered box, while clearing a
 * cell leaves the box as it was. The lookups by cell and the count of different tiles read the
 * stored names alone.
 */
#include "engine/graphics/tile_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/graphics/image.h"
#include "engine/scene/node.h"

namespace pelmora {
namespace {

// The start and one past the end of a box's side, lowest first.
std::pair<int, int> Span(int start, int size) { return {std::min(start, start + size), std::max(start, start + size)}; }

}  // namespace

void TileMap::SetTile(Cell cell, std::string tile) {
  const auto old = tiles.find(cell);
  if (old != tiles.end()) {
    if (old->second.second) old->second.second->Destroy();
    tiles.erase(old);
  }
  if (tile.empty()) return;
  // Rows further down draw over those above them, as a map seen from a little in front.
  const Sorting order{sorting.layer, sorting.order - cell.y + cell.z * 1000};
  Node& picture = GetNode().AddChild(fmt::format("cell {},{},{}", cell.x, cell.y, cell.z),
                                     {.at = CellCentre(cell), .size = cellSize});
  // Must come before the name is moved into the map below. With a base order of 0, cell (2, 3, 1)
  // draws at 0 - 3 + 1000 = 997.
  picture.Add<Image>(tile).SetSorting(order);
  tiles.emplace(cell, std::pair{std::move(tile), Ref<Node>(picture)});
  Grow(cell);
}

std::string TileMap::GetTile(Cell cell) const {
  const auto found = tiles.find(cell);
  return found == tiles.end() ? std::string() : found->second.first;
}

int TileMap::GetUsedTilesCount() const {
  std::set<std::string> used;
  for (const auto& [cell, tile] : tiles) used.insert(tile.first);
  return static_cast<int>(used.size());
}

Vec2 TileMap::CellCentre(Cell cell) const {
  return {(static_cast<float>(cell.x) + 0.5f) * cellSize.x, (static_cast<float>(cell.y) + 0.5f) * cellSize.y};
}

void TileMap::Grow(Cell cell) {
  // Settled before the first axis is widened, since that gives it a size. An empty box drops its
  // old start and becomes just this cell.
  const bool isEmpty = cellBounds.size.x == 0 || cellBounds.size.y == 0 || cellBounds.size.z == 0;
  const auto widen = [isEmpty](int& start, int& size, int at) {
    // A box that reaches back comes out the right way round: start 5, size -3 and a cell at 3 give
    // start 2, size 3.
    auto [low, high] = Span(start, size);
    if (isEmpty) std::tie(low, high) = std::pair{at, at + 1};
    low = std::min(low, at);
    high = std::max(high, at + 1);
    start = low;
    size = high - low;
  };
  widen(cellBounds.position.x, cellBounds.size.x, cell.x);
  widen(cellBounds.position.y, cellBounds.size.y, cell.y);
  widen(cellBounds.position.z, cellBounds.size.z, cell.z);
}

}  // namespace pelmora
