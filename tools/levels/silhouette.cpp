/*
 * Turns a text file of drawings into silhouettes line by line, where a name line opens a drawing
 * and the "|" lines after it add tiles to the latest one.
 */
#include "levels/silhouette.h"

#include <fstream>
#include <stdexcept>

namespace pelmora::levels {

std::vector<Silhouette> ReadSilhouettes(const std::filesystem::path& path) {
  std::ifstream stream(path);
  if (!stream) throw std::runtime_error("Cannot read " + path.string());
  std::vector<Silhouette> silhouettes;
  int row = 0;
  for (std::string line; std::getline(stream, line);) {
    if (line.empty() || line.starts_with(';')) continue;
    if (!line.starts_with('|')) {
      silhouettes.push_back({.name = line});
      row = 0;
      continue;
    }
    if (silhouettes.empty()) throw std::runtime_error("A drawing has no name in " + path.string());
    // The column is the place in the line, bar included: "|[][]" gives columns 1 and 3.
    for (auto at = line.find("[]"); at != std::string::npos; at = line.find("[]", at + 1)) {
      silhouettes.back().spots.push_back({row, static_cast<int>(at)});
    }
    // A line of text is one tile high, which is two grid steps.
    row += 2;
  }
  return silhouettes;
}

}  // namespace pelmora::levels
