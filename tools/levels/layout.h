#pragma once

#include <vector>

#include "levels/dice.h"
#include "levels/position.h"
#include "levels/silhouette.h"

namespace pelmora::levels {

// The spots of each floor, lowest first.
using Layout = std::vector<std::vector<Spot>>;

// Piles floors on a silhouette, each set off by half a tile from the one below and drawn in towards a motif such as a
// dome, a ring or twin peaks. No tile leaves the outline, and a symmetric outline gives a symmetric pile. The top floor
// has at least three tiles, for the tutorials point at the last three. The number of tiles is left to chance.
Layout PileUp(const Silhouette& silhouette, Dice& dice);

// The tiles of a layout, centred on the origin, all of kind 0.
std::vector<Tile> TilesOf(const Layout& layout);

}  // namespace pelmora::levels
