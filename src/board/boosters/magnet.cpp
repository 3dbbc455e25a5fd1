/*
 * Chooses the magnet's tiles in up to four passes: complete a kind of the bar from uncovered
 * tiles, then from covered ones too, then find a whole triple in the same two ways. A pass yields
 * its full number of tiles or nothing, and nothing leads on to the next.
 */
#include "board/boosters/magnet.h"

#include <algorithm>

#include "board/level_data_configs.h"

namespace pelmora {
namespace {

using Kind = Configs::ITEM_TYPE;
using Choice = std::vector<size_t>;

constexpr size_t kFullestBarForATriple = 4;

// The uppermost `count` tiles of a kind, or none when there are fewer.
Choice Take(const std::vector<MagnetTile>& tiles, Kind kind, int count, bool takesCovered) {
  Choice choice;
  // Counts down from the uppermost tile; testing before the decrement ends the loop at 0 without
  // trusting an unsigned value to go negative.
  for (size_t i = tiles.size(); i-- > 0 && std::ssize(choice) < count;) {
    if (tiles[i].kind == kind && (takesCovered || tiles[i].isUncovered)) choice.push_back(i);
  }
  return std::ssize(choice) == count ? choice : Choice();
}

// Looks no further than the bar's first pair.
Choice CompleteBar(const std::vector<Kind>& bar, const std::vector<MagnetTile>& tiles, bool takesCovered) {
  for (const Kind kind : bar) {
    const int count = static_cast<int>(std::ranges::count(bar, kind));
    const Choice choice = Take(tiles, kind, kMatchSize - count, takesCovered);
    // For a bar of A, B, B, a lone A needs two more tiles; if they are lacking, B needs one, and
    // that result stands even when empty.
    if (!choice.empty() || count > 1) return choice;
  }
  return {};
}

Choice FindTriple(const std::vector<MagnetTile>& tiles, bool takesCovered) {
  for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
    if (!takesCovered && !tile->isUncovered) continue;
    const Choice choice = Take(tiles, tile->kind, kMatchSize, takesCovered);
    if (!choice.empty()) return choice;
  }
  return {};
}

}  // namespace

Choice AI_Suggest(const std::vector<Kind>& bar, const std::vector<MagnetTile>& floorTiles) {
  Choice choice = CompleteBar(bar, floorTiles, false);
  if (choice.empty()) choice = CompleteBar(bar, floorTiles, true);
  // A triple is tried with at most four tiles in the bar, so that three more find room.
  if (!choice.empty() || bar.size() > kFullestBarForATriple) return choice;
  choice = FindTriple(floorTiles, false);
  return choice.empty() ? FindTriple(floorTiles, true) : choice;
}

}  // namespace pelmora
