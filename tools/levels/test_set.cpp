/*
 * Sums up a garden's bird fields as one line of JSON. Birds and obstacles are first tallied in
 * ordered maps, which merge repeated entries and fix the order of the output, then appended to one
 * list, birds first.
 */
#include "levels/test_set.h"

#include <fmt/format.h>

#include <array>
#include <map>

namespace pelmora::levels {
namespace {

// The obstacle types as a level file numbers them, from 1.
constexpr std::array<std::string_view, 6> kObstacleNames{"bomb", "cage", "egg", "sleep", "rope", "stand"};

}  // namespace

std::string TestSetPath(int level) { return fmt::format("LevelsM/Level{:04}.json", level); }

std::string TestSetJson(const BirdFields& fields) {
  std::map<int, int> birds;
  for (const BirdKindCount& entry : fields.kinds) birds[entry.kind] += entry.total;
  for (const BirdSpecial& special : fields.specials) ++birds[special.kind];
  std::map<int, int> obstacles;
  for (const BirdObstacle& obstacle : fields.obstacles) ++obstacles[obstacle.type];

  std::string board;
  const auto add = [&board](std::string_view id, int count) {
    board += fmt::format("{}{{\"id\":\"{}\",\"count\":{}}}", board.empty() ? "" : ",", id, count);
  };
  // Kinds whose total is 0 are left out.
  for (const auto& [kind, count] : birds) {
    if (count > 0) add(fmt::format("k{}", kind), count);
  }
  for (const auto& [type, count] : obstacles) {
    // Types count from 1 and names from 0, so type 2 becomes "cage", while a type without a name,
    // such as 9, becomes "obstacle9".
    const bool isNamed = type >= 1 && type <= static_cast<int>(kObstacleNames.size());
    add(isNamed ? std::string(kObstacleNames[static_cast<size_t>(type - 1)]) : fmt::format("obstacle{}", type), count);
  }
  return fmt::format("{{\"duration\":{},\"board\":[{}]}}\n", fields.seconds, board);
}

}  // namespace pelmora::levels
