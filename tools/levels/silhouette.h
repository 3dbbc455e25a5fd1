#pragma once

#include <compare>
#include <filesystem>
#include <string>
#include <vector>

namespace pelmora::levels {

// The top left corner of a tile in grid steps, of which a tile spans two each way. Rows count downwards.
struct Spot {
  int row = 0;
  int column = 0;

  auto operator<=>(const Spot&) const = default;
};

// The outline of a level: the tiles of its lowest floor, in reading order.
struct Silhouette {
  std::string name;
  std::vector<Spot> spots;
};

// Reads drawings in which "[]" is a tile, each row starting with "|" and each drawing with its name.
std::vector<Silhouette> ReadSilhouettes(const std::filesystem::path& path);

}  // namespace pelmora::levels
