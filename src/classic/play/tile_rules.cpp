/*
 * Moves tiles between floor, bar and gone, and answers what may be done next. Take enters a tile's
 * index in both bar and taken, TakeMatch clears a finished three from both, and Undo and Revive
 * send tiles back to the floor. A tile's where and its presence in bar must change together,
 * because some checks read one and some the other. Take never clears a three itself, so TakeMatch
 * has to follow it.
 */
#include "classic/play/tile_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace pelmora::classic {

bool TileRules::IsCovered(int tile) const {
  const BoardTile& low = tiles.at(tile);
  return std::ranges::any_of(tiles, [&low](const BoardTile& high) {
    // The floor test is strict, so a tile never covers itself or a neighbour on its own floor.
    // Both axes must be within reach: offsets of 0.7 and 0.7 cover, while 1.4 on either axis does
    // not.
    return high.where == BoardTile::Where::Floor && high.floor > low.floor && std::abs(high.at.x - low.at.x) < kReach &&
           std::abs(high.at.y - low.at.y) < kReach;
  });
}

std::vector<tile_rules::BarPlace> TileRules::Places() const {
  std::vector<tile_rules::BarPlace> places;
  places.reserve(bar.size());
  // Place i stands for bar[i], which lets TakeMatch use the places it gets back as indexes into
  // bar.
  for (const int tile : bar) places.push_back({.kind = tiles[tile].kind});
  return places;
}

bool TileRules::IsBarFull() const { return tile_rules::IsBarFull(static_cast<int>(bar.size()), kBarSize); }

bool TileRules::CanTake(int tile) const {
  return tiles.at(tile).where == BoardTile::Where::Floor && !IsCovered(tile) && !IsBarFull();
}

std::optional<int> TileRules::Take(int tile, bool evenCovered) {
  const bool isFree = tiles.at(tile).where == BoardTile::Where::Floor && !IsBarFull();
  if (!isFree || (!evenCovered && IsCovered(tile))) return std::nullopt;
  const int index = tile_rules::PlaceInBar(Places(), tiles[tile].kind);
  bar.insert(bar.begin() + index, tile);
  tiles[tile].where = BoardTile::Where::Bar;
  // Kept in the order of taking, which differs from the order in the bar once a tile is inserted
  // beside its kind.
  taken.push_back(tile);
  return index;
}

std::optional<std::vector<int>> TileRules::TakeMatch() {
  // Of the kinds that make three, the one whose third lies furthest to the left.
  const std::vector<tile_rules::BarPlace> places = Places();
  std::vector<int> first;
  for (const tile_rules::BarPlace& place : places) {
    const std::vector<int> triple = tile_rules::TripleOf(places, place.kind);
    if (!triple.empty() && (first.empty() || triple.back() < first.back())) first = triple;
  }
  if (first.empty()) return std::nullopt;
  std::vector<int> same;
  // Turns places into tile indexes before anything is erased, since each erase shifts the places
  // to its right.
  for (const int place : first) same.push_back(bar[place]);
  for (const int gone : same) {
    tiles[gone].where = BoardTile::Where::Gone;
    std::erase(bar, gone);
    // A tile that has left must not come back through Undo.
    std::erase(taken, gone);
  }
  return same;
}

bool TileRules::IsWon() const {
  return std::ranges::all_of(tiles, [](const BoardTile& tile) { return tile.where == BoardTile::Where::Gone; });
}

bool TileRules::IsLost() const {
  // A full bar that still holds a three is not lost, because TakeMatch can make room.
  if (!IsBarFull()) return false;
  const std::vector<tile_rules::BarPlace> places = Places();
  return std::ranges::none_of(places, [&places](const tile_rules::BarPlace& place) {
    return !tile_rules::TripleOf(places, place.kind).empty();
  });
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
    // Sorts by descending rank: uncovered before covered, then the higher floor, then the lower
    // index, which the negated tile puts first.
    std::ranges::sort(found, std::greater{}, rank);
    return found;
  };
  std::map<int, int> inBar;
  for (const int tile : bar) ++inBar[tiles[tile].kind];
  // The kind that the bar holds most of, so that the fewest places are spent.
  int bestKind = -1;
  int bestCount = 0;
  for (const auto& [kind, count] : inBar) {
    // A kind counts only if the floor can supply the rest: with two in the bar, one more must be
    // on the floor. On equal counts the lower kind stays, as the map runs in ascending order.
    if (count > bestCount && std::ssize(ofKind(kind)) >= kMatch - count) {
      bestKind = kind;
      bestCount = count;
    }
  }
  if (bestKind < 0 && !floor.empty()) {
    for (const int tile : floor) {
      // With no help from the bar, takes the first uncovered tile whose kind has a whole match on
      // the floor.
      if (std::ssize(ofKind(tiles[tile].kind)) >= kMatch && !IsCovered(tile)) {
        bestKind = tiles[tile].kind;
        break;
      }
    }
  }
  if (bestKind < 0) return {};
  std::vector<int> hint = ofKind(bestKind);
  // Cuts the list to what is missing; bestCount is 0 for a match made from the floor alone.
  hint.resize(std::min<size_t>(hint.size(), kMatch - bestCount));
  return hint;
}

void TileRules::Shuffle(const std::vector<int>& order) {
  const std::vector<int> floor = FloorTiles();
  std::vector<int> kinds;
  for (const int tile : order) kinds.push_back(tiles.at(tile).kind);
  // All kinds were copied first, so writing here cannot disturb a later read. The shorter list
  // sets the end, and tiles beyond it keep their kind.
  for (size_t i = 0; i < floor.size() && i < kinds.size(); ++i) tiles[floor[i]].kind = kinds[i];
}

std::vector<int> TileRules::Revive(int places) {
  std::vector<int> back;
  while (places-- > 0 && !bar.empty()) {
    // Goes back by order of taking, not from the right end: after taking A, B, A the bar reads A A
    // B, and the second A returns first.
    const std::optional<int> tile = Undo();
    if (!tile) break;
    back.push_back(*tile);
  }
  return back;
}

}  // namespace pelmora::classic
