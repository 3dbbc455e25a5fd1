#include "classic/play/tile_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace pelmora::classic {

bool TileRules::IsCovered(int tile) const {
  const BoardTile& low = tiles.at(tile);
  return std::ranges::any_of(tiles, [&low](const BoardTile& high) {
    return high.where == BoardTile::Where::Floor && high.floor > low.floor && std::abs(high.at.x - low.at.x) < kReach &&
           std::abs(high.at.y - low.at.y) < kReach;
  });
}

bool TileRules::CanTake(int tile) const {
  return tiles.at(tile).where == BoardTile::Where::Floor && !IsCovered(tile) && std::ssize(bar) < kBarSize;
}

std::optional<int> TileRules::Take(int tile, bool evenCovered) {
  const bool isFree = tiles.at(tile).where == BoardTile::Where::Floor && std::ssize(bar) < kBarSize;
  if (!isFree || (!evenCovered && IsCovered(tile))) return std::nullopt;
  const int kind = tiles[tile].kind;
  const auto lastOfKind =
      std::ranges::find_if(bar.rbegin(), bar.rend(), [&](int other) { return tiles[other].kind == kind; });
  const auto place = lastOfKind == bar.rend() ? bar.end() : lastOfKind.base();
  const int index = static_cast<int>(place - bar.begin());
  bar.insert(place, tile);
  tiles[tile].where = BoardTile::Where::Bar;
  taken.push_back(tile);
  return index;
}

std::optional<std::vector<int>> TileRules::TakeMatch() {
  std::map<int, std::vector<int>> byKind;
  for (const int tile : bar) {
    std::vector<int>& same = byKind[tiles[tile].kind];
    same.push_back(tile);
    if (std::ssize(same) < kMatch) continue;
    for (const int gone : same) {
      tiles[gone].where = BoardTile::Where::Gone;
      std::erase(bar, gone);
      std::erase(taken, gone);
    }
    return same;
  }
  return std::nullopt;
}

bool TileRules::IsWon() const {
  return std::ranges::all_of(tiles, [](const BoardTile& tile) { return tile.where == BoardTile::Where::Gone; });
}

bool TileRules::IsLost() const {
  if (std::ssize(bar) < kBarSize) return false;
  std::map<int, int> counts;
  for (const int tile : bar) {
    if (++counts[tiles[tile].kind] >= kMatch) return false;
  }
  return true;
}

std::optional<int> TileRules::Undo() {
  while (!taken.empty() && tiles[taken.back()].where != BoardTile::Where::Bar) taken.pop_back();
  if (taken.empty()) return std::nullopt;
  const int tile = taken.back();
  taken.pop_back();
  std::erase(bar, tile);
  tiles[tile].where = BoardTile::Where::Floor;
  return tile;
}

std::vector<int> TileRules::FloorTiles() const {
  std::vector<int> floor;
  for (int tile = 0; tile < std::ssize(tiles); ++tile) {
    if (tiles[tile].where == BoardTile::Where::Floor) floor.push_back(tile);
  }
  return floor;
}

std::vector<int> TileRules::Hint() const {
  const std::vector<int> floor = FloorTiles();
  const auto ofKind = [&](int kind) {
    std::vector<int> found;
    for (const int tile : floor) {
      if (tiles[tile].kind == kind) found.push_back(tile);
    }
    // Free tiles first, then the shallowest covered ones.
    const auto rank = [&](int tile) { return std::tuple(!IsCovered(tile), tiles[tile].floor, -tile); };
    std::ranges::sort(found, std::greater{}, rank);
    return found;
  };
  std::map<int, int> inBar;
  for (const int tile : bar) ++inBar[tiles[tile].kind];
  // The kind that the bar holds most of, so that the fewest places are spent.
  int bestKind = -1;
  int bestCount = 0;
  for (const auto& [kind, count] : inBar) {
    if (count > bestCount && std::ssize(ofKind(kind)) >= kMatch - count) {
      bestKind = kind;
      bestCount = count;
    }
  }
  if (bestKind < 0 && !floor.empty()) {
    for (const int tile : floor) {
      if (std::ssize(ofKind(tiles[tile].kind)) >= kMatch && !IsCovered(tile)) {
        bestKind = tiles[tile].kind;
        break;
      }
    }
  }
  if (bestKind < 0) return {};
  std::vector<int> hint = ofKind(bestKind);
  hint.resize(std::min<size_t>(hint.size(), kMatch - bestCount));
  return hint;
}

void TileRules::Shuffle(const std::vector<int>& order) {
  const std::vector<int> floor = FloorTiles();
  std::vector<int> kinds;
  for (const int tile : order) kinds.push_back(tiles.at(tile).kind);
  for (size_t i = 0; i < floor.size() && i < kinds.size(); ++i) tiles[floor[i]].kind = kinds[i];
}

std::vector<int> TileRules::Revive(int places) {
  std::vector<int> back;
  while (places-- > 0 && !bar.empty()) {
    const std::optional<int> tile = Undo();
    if (!tile) break;
    back.push_back(*tile);
  }
  return back;
}

}  // namespace pelmora::classic
