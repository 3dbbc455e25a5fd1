/*
 * Tests a level's data for layouts that would fail in play, without building the level. LevelRules
 * hands out the table of checks; each reads the same input and appends lines to the caller's list,
 * so they may run in any order. Locks are worked out as a graph of perches: RopeGroups feeds
 * LockWaits, and AllWaits walks the result for the bomb and circle checks. PerchedBirds repeats
 * the seat arithmetic of the spawn on counts alone, so a change to the order or the caps in
 * Spawner has to be made here as well.
 */
#include "birds/level_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>

namespace pelmora::bird_rules {
namespace {

// The spawn's cap on the birds of a garden (the map's own, never reached by a shipped level).
constexpr int kMostBirdsInGarden = 150;

bool IsGoal(const LevelConfig& level, int kind) {
  return std::ranges::any_of(level.requirements, [kind](const RequriemntData& goal) { return goal.idBird == kind; });
}

// Birds tied by ropes, as groups of perches: each perch's group is named by its lowest member.
std::map<int, int> RopeGroups(const LevelConfig& level) {
  // A perch that maps to itself is a root, and the others point towards one. For ropes 5-9 and
  // 3-9, joining 5 and 9 points 9 at 5; joining 3 and 9 then finds root 5 and points it at 3, so
  // all three end in group 3.
  std::map<int, int> group;
  const std::function<int(int)> find = [&](int perch) {
    const auto it = group.find(perch);
    if (it == group.end() || it->second == perch) return perch;
    // Shortens the chain on the way back. The iterator stays valid through the recursion because
    // find inserts nothing and only rewrites values.
    return it->second = find(it->second);
  };
  const auto join = [&](int a, int b) {
    const int ra = find(a);
    const int rb = find(b);
    group[ra] = group[rb] = std::min(ra, rb);
  };
  for (const ExtralPlayData& entry : level.extralsConfig) {
    if (entry.type != ExtralPlayType::Rope) continue;
    const int head = entry.positionData.idCheckPoint;
    // try_emplace leaves alone a perch that an earlier rope has tied; a plain assignment would cut
    // it off from its group.
    group.try_emplace(head, head);
    for (const auto& [perch, kind] : Pairs(entry.extralValues, 0)) {
      group.try_emplace(perch, perch);
      join(head, perch);
    }
  }
  // After the joins a perch may still point at a former root, so each is resolved before the map
  // is used for look-ups.
  for (auto& [perch, root] : group) root = find(perch);
  return group;
}

// The perches a bird waits for, directly or through the birds it waits for.
std::set<int> AllWaits(const std::map<int, std::vector<int>>& waits, int perch) {
  // The start perch is left out at first. It turns up in the result only when a chain of waits
  // leads back to it, which is what NoCircularLocks tests.
  std::set<int> seen;
  std::vector<int> open{perch};
  while (!open.empty()) {
    const int at = open.back();
    open.pop_back();
    const auto it = waits.find(at);
    if (it == waits.end()) continue;
    for (const int next : it->second) {
      // A perch is opened only the first time it is seen, so the walk ends even when the waits
      // form a circle.
      if (seen.insert(next).second) open.push_back(next);
    }
  }
  return seen;
}

}  // namespace

// Perch 21 is column 9 of row 1: in view on other maps, but cut off on map 2, where that row ends
// at column 8.
bool IsPerchInView(int map, int perch) {
  const int column = perch % kPerchesInRow;
  const bool isShifted = map == kWireGarden && perch / kPerchesInRow == kStaggeredRow;
  return perch >= 0 && perch < kGardenRows * kPerchesInRow && column >= kFirstColumnInView &&
         column <= kLastColumnInView - (isShifted ? 1 : 0);
}

int PerchesInView(int map) {
  // Five rows of eight columns make 40 perches, or 39 on map 2. This must agree with
  // IsPerchInView, which leaves out the same one.
  return kGardenRows * (kLastColumnInView - kFirstColumnInView + 1) - (map == kWireGarden ? 1 : 0);
}

// Takes each obstacle's own waits first, then gives every rope group the union of its members'
// waits. With 4 tied to 7 and 4 waiting for 9, bird 7 waits for 9 too. If 4 waits for 7 instead,
// both get {7}, and 7 is then found to wait for itself.
std::map<int, std::vector<int>> LockWaits(const LevelConfig& level) {
  std::map<int, std::vector<int>> waits;
  const auto wait = [&waits](int bird, int forBird) { waits[bird].push_back(forBird); };
  for (const ExtralPlayData& entry : level.extralsConfig) {
    const int carrier = entry.positionData.idCheckPoint;
    const std::vector<float>& values = entry.extralValues;
    switch (entry.type) {
      // The caged bird and the bird in the egg wait for the bird with the key or the hammer.
      case ExtralPlayType::LockBird:
      case ExtralPlayType::EggLock:
        // Only the perch, the first value, matters here; an entry without values adds no wait.
        if (!values.empty()) wait(carrier, static_cast<int>(values.front()));
        break;
      // The sleepers wait for the bird with the clock.
      case ExtralPlayType::SleepBird:
        for (const auto& [perch, kind] : Pairs(values, 0)) wait(perch, carrier);
        break;
      // The bird on the stand waits for every bird with a key.
      case ExtralPlayType::LockStand:
        for (const auto& [perch, kind] : Pairs(values, 1)) wait(carrier, perch);
        break;
      default: break;
    }
  }
  const std::map<int, int> groups = RopeGroups(level);
  // Collected for all groups before any list is rewritten, so that each member receives the whole
  // union.
  std::map<int, std::set<int>> groupWaits;
  for (const auto& [bird, perches] : waits) {
    if (const auto it = groups.find(bird); it != groups.end())
      groupWaits[it->second].insert(perches.begin(), perches.end());
  }
  for (const auto& [perch, root] : groups) {
    const auto it = groupWaits.find(root);
    if (it == groupWaits.end()) continue;
    // The index operator makes an entry for a tied bird that has no lock of its own.
    std::vector<int>& own = waits[perch];
    own.assign(it->second.begin(), it->second.end());
  }
  return waits;
}

// Follows the order of Spawner::Run: goals and special points, fillers within the budget, top-up,
// evening out. The result may exceed the perches in view, which PerchesForEverySkillRow judges.
int PerchedBirds(const LevelConfig& level, const SkillUserData& skill) {
  const float coverShare = std::clamp(level.percentRequirementCover * skill.coPercentCover, 0.0f, 1.0f);
  std::map<int, int> perKind;
  int coverNeeded = 0;
  int placedCount = static_cast<int>(level.specialPoints.size());
  for (const RequriemntData& goal : level.requirements) {
    perKind[goal.idBird] += goal.numRequire;
    // Two covers are wanted for each hidden goal bird, so a CoverCount of 3 asks for 6.
    coverNeeded += 2 * CoverCount(coverShare, goal.numRequire);
    placedCount += goal.numRequire;
  }
  for (const CheckPointConfig& point : level.specialPoints) {
    // A special point of a goal kind is one of that goal's numRequire birds, which are counted
    // above.
    if (!IsGoal(level, point.idBird)) ++perKind[point.idBird];
  }
  int fillerTotal = 0;
  std::vector<int> fillerKinds;
  for (const BirdLevelData& entry : level.birdLevelData) {
    if (IsGoal(level, entry.idBird)) continue;
    fillerTotal += entry.total;
    fillerKinds.push_back(entry.idBird);
  }
  // With 140 placed and 30 extra, the cap leaves 150 - 140 = 10. With more than 150 placed the
  // budget is negative, and the tests below then take neither filler nor top-up.
  int budget = std::min(kMostBirdsInGarden, placedCount + ExtraBirds(skill.coNumber, fillerTotal)) - placedCount;
  // Fillers are taken in two passes, the kinds at special points first; the first of them hide the goal birds.
  int covers = 0;
  for (const bool wantsSpecial : {true, false}) {
    for (const BirdLevelData& entry : level.birdLevelData) {
      const bool isSpecial = std::ranges::any_of(
          level.specialPoints, [&entry](const CheckPointConfig& point) { return point.idBird == entry.idBird; });
      if (IsGoal(level, entry.idBird) || isSpecial != wantsSpecial) continue;
      // All kinds and both passes share the budget, so a late entry may get fewer birds than its
      // total, or none.
      for (int i = 0; i < entry.total && budget > 0; ++i, --budget) {
        if (coverNeeded > 0) {
          --coverNeeded;
          ++covers;
        }
        ++perKind[entry.idBird];
      }
    }
  }
  // Without a filler kind there is nothing to draw from, so a level that lists only goal kinds
  // gets no top-up.
  if (budget >= 1 && !fillerKinds.empty()) {
    const int count =
        std::accumulate(perKind.begin(), perKind.end(), 0, [](int sum, const auto& kind) { return sum + kind.second; });
    int n = Step3(budget, true);
    if (kMostBirdsInGarden < n + count) {
      n = kMostBirdsInGarden - count;
      if (n >= 2) {
        const int p = Step3(n, true);
        n = p + count > kMostBirdsInGarden ? p - 2 : p;
      }
    }
    if (n % 2 == 0 && n >= 1) {
      // A rest of 4 steps up to 6 and gives three rounds of three birds. With filler kinds {4, 8}
      // that is three of kind 4 and six of kind 8, since the last kind takes the rounds left over.
      for (int r = 0; r < n / 2; ++r) perKind[fillerKinds[std::min<size_t>(r, fillerKinds.size() - 1)]] += 3;
    }
  }
  // Covers count in their kind, but sit on the hidden birds' cover perches, so they are taken off
  // here. A kind with 7 birds counts as 8, for the one that evens it out.
  int perched = -covers;
  for (const auto& [kind, count] : perKind) perched += count + count % 2;
  return perched;
}

void SpecialPointsInView(const LevelRuleInput& input, std::vector<std::string>& faults) {
  std::set<int> held;
  for (const CheckPointConfig& point : input.level.specialPoints) {
    if (!IsPerchInView(input.level.idMap, point.idSlot))
      faults.push_back(
          fmt::format("the special point of kind {} on perch {} is off a narrow screen", point.idBird, point.idSlot));
    // A perch given three times earns two lines, one for each repeat.
    if (!held.insert(point.idSlot).second)
      faults.push_back(fmt::format("two special points share perch {}", point.idSlot));
  }
}

void BombsBeatable(const LevelRuleInput& input, std::vector<std::string>& faults) {
  // In the best order the bombs are defused from the fewest moves up. Each bird sent before a bomb's pair takes one of
  // its moves: the pairs that free its bird, the pairs of the bombs before it, and the first of its own pair.
  struct Bomb {
    int perch;
    float moves;
  };
  std::vector<Bomb> bombs;
  for (const ExtralPlayData& entry : input.level.extralsConfig) {
    if (entry.type == ExtralPlayType::Boom && !entry.extralValues.empty())
      bombs.push_back({entry.positionData.idCheckPoint, entry.extralValues.front()});
  }
  std::ranges::sort(bombs, {}, &Bomb::moves);
  const std::map<int, std::vector<int>> waits = LockWaits(input.level);
  // Grows from bomb to bomb, so a bird that two bombs wait for is counted once.
  std::set<int> freed;
  for (size_t i = 0; i < bombs.size(); ++i) {
    const std::set<int> own = AllWaits(waits, bombs[i].perch);
    freed.insert(own.begin(), own.end());
    // A lone bomb whose bird waits for nothing gives 1 and needs 2 moves. If the second bomb is
    // the first to wait for a bird, and for just one, it gives 2 + 2 + 1 = 5 and needs 6.
    const int sent = 2 * static_cast<int>(freed.size()) + 2 * static_cast<int>(i) + 1;
    if (bombs[i].moves < static_cast<float>(sent + 1))
      faults.push_back(fmt::format("the bomb on perch {} goes off after {} moves, and {} birds must go before its pair",
                                   bombs[i].perch, bombs[i].moves, sent));
  }
}

void TimeAboveNothing(const LevelRuleInput& input, std::vector<std::string>& faults) {
  // Level::Build refuses a level on the same test.
  if (input.level.timePlay <= 0) faults.push_back(fmt::format("it gives {} seconds", input.level.timePlay));
}

void PerchesForEverySkillRow(const LevelRuleInput& input, std::vector<std::string>& faults) {
  // The row's factors change both the budget and the number of covers, so a level that fits under
  // one row may not fit under another.
  for (size_t row = 0; row < input.skillRows.size(); ++row) {
    const int perched = PerchedBirds(input.level, input.skillRows[row]);
    if (perched > PerchesInView(input.level.idMap))
      faults.push_back(fmt::format("skill row {} seats {} birds, and a narrow screen shows {} perches", row, perched,
                                   PerchesInView(input.level.idMap)));
  }
}

// If 3 and 5 wait for each other, both earn a line. Bird 8, waiting only for 3, is stuck as well
// but earns none, because no chain leads back to it.
void NoCircularLocks(const LevelRuleInput& input, std::vector<std::string>& faults) {
  const std::map<int, std::vector<int>> waits = LockWaits(input.level);
  for (const auto& [perch, direct] : waits) {
    if (AllWaits(waits, perch).contains(perch))
      faults.push_back(fmt::format("the bird on perch {} waits for itself", perch));
  }
}

void EggOpensWithItsHammersKind(const LevelRuleInput& input, std::vector<std::string>& faults) {
  const LevelConfig& level = input.level;
  for (const ExtralPlayData& entry : level.extralsConfig) {
    if (entry.type != ExtralPlayType::EggLock || entry.extralValues.size() < 2) continue;
    const int perch = static_cast<int>(entry.extralValues[0]);
    const int kind = static_cast<int>(entry.extralValues[1]);
    // Only a special point can tell which kind stands on a given perch, because the spawn seats
    // the other birds on shuffled ones.
    const auto found = std::ranges::find(level.specialPoints, perch, &CheckPointConfig::idSlot);
    if (found == level.specialPoints.end())
      faults.push_back(fmt::format("the egg on perch {} has its hammer on perch {}, where no bird is set",
                                   entry.positionData.idCheckPoint, perch));
    else if (found->idBird != kind)
      faults.push_back(fmt::format("the egg on perch {} opens with kind {}, but its hammer's bird is of kind {}",
                                   entry.positionData.idCheckPoint, kind, found->idBird));
  }
}

void NoTokenInAnEgg(const LevelRuleInput& input, std::vector<std::string>& faults) {
  // Filled from the whole list first, because an egg's entry may come after the one whose token it
  // hides.
  std::set<int> inEggs;
  for (const ExtralPlayData& entry : input.level.extralsConfig) {
    if (entry.type == ExtralPlayType::EggLock) inEggs.insert(entry.positionData.idCheckPoint);
  }
  for (const ExtralPlayData& entry : input.level.extralsConfig) {
    const int carrier = entry.positionData.idCheckPoint;
    std::vector<std::pair<int, int>> tokens;
    switch (entry.type) {
      // The bomb and the clock hang on the bird that carries them.
      case ExtralPlayType::Boom:
      case ExtralPlayType::SleepBird: tokens = {{carrier, 0}}; break;
      // The key and the hammer hang on the bird that the values name, the stand's keys on the birds they name.
      case ExtralPlayType::LockBird:
      case ExtralPlayType::EggLock: tokens = Pairs(entry.extralValues, 0); break;
      case ExtralPlayType::LockStand: tokens = Pairs(entry.extralValues, 1); break;
      default: break;
    }
    for (const auto& [perch, kind] : tokens) {
      if (inEggs.contains(perch))
        faults.push_back(fmt::format("the bird on perch {} carries an obstacle's piece inside an egg", perch));
    }
  }
}

void RopesTieTwoBirds(const LevelRuleInput& input, std::vector<std::string>& faults) {
  for (const ExtralPlayData& entry : input.level.extralsConfig) {
    if (entry.type != ExtralPlayType::Rope) continue;
    // The carrier is the added one. Two values make one pair and so 2 birds; no values give 1 and
    // four values give 3, which are both faults.
    const size_t tied = Pairs(entry.extralValues, 0).size() + 1;
    if (tied != 2)
      faults.push_back(
          fmt::format("the rope on perch {} ties {} birds, not two", entry.positionData.idCheckPoint, tied));
  }
}

void StandKeysDiffer(const LevelRuleInput& input, std::vector<std::string>& faults) {
  for (const ExtralPlayData& entry : input.level.extralsConfig) {
    if (entry.type != ExtralPlayType::LockStand) continue;
    // Fresh for each stand, so two stands may use keys of the same kind.
    std::set<int> kinds;
    for (const auto& [perch, kind] : Pairs(entry.extralValues, 1)) {
      if (!kinds.insert(kind).second)
        faults.push_back(
            fmt::format("the stand on perch {} has two keys of kind {}", entry.positionData.idCheckPoint, kind));
    }
  }
}

void NoKeyKindAmongFillers(const LevelRuleInput& input, std::vector<std::string>& faults) {
  const LevelConfig& level = input.level;
  std::set<int> keyKinds;
  for (const ExtralPlayData& entry : level.extralsConfig) {
    switch (entry.type) {
      case ExtralPlayType::LockBird:
      case ExtralPlayType::EggLock:
        for (const auto& [perch, kind] : Pairs(entry.extralValues, 0)) keyKinds.insert(kind);
        break;
      case ExtralPlayType::LockStand:
        for (const auto& [perch, kind] : Pairs(entry.extralValues, 1)) keyKinds.insert(kind);
        break;
      // The bomb's and the clock's birds, and both birds of a rope, are what their lessons point at.
      case ExtralPlayType::Boom:
      case ExtralPlayType::SleepBird: keyKinds.insert(entry.positionData.idBird); break;
      case ExtralPlayType::Rope:
        keyKinds.insert(entry.positionData.idBird);
        for (const auto& [perch, kind] : Pairs(entry.extralValues, 0)) keyKinds.insert(kind);
        break;
      default: break;
    }
  }
  for (const BirdLevelData& entry : level.birdLevelData) {
    // A goal kind is let through, because the spawn takes neither fillers nor top-up birds from
    // it.
    if (keyKinds.contains(entry.idBird) && !IsGoal(level, entry.idBird))
      faults.push_back(fmt::format("kind {} carries an obstacle's key and is listed among the fillers", entry.idBird));
  }
}

std::span<const NamedLevelRule> LevelRules() {
  // Static, so the span stays valid after the return. A new rule has to be listed here to run with
  // the others; declaring it is not enough.
  static constexpr NamedLevelRule kRules[] = {
      {"special points on distinct perches in view", SpecialPointsInView},
      {"bombs beatable", BombsBeatable},
      {"time above nothing", TimeAboveNothing},
      {"perches for every skill row", PerchesForEverySkillRow},
      {"no circular locks", NoCircularLocks},
      // Rules of single obstacles follow.
      {"an egg opens with its hammer bird's kind", EggOpensWithItsHammersKind},
      {"no token bird inside an egg", NoTokenInAnEgg},
      {"a rope ties two birds", RopesTieTwoBirds},
      {"a stand's keys differ in kind", StandKeysDiffer},
      {"no key kind among the fillers", NoKeyKindAmongFillers},
  };
  return kRules;
}

}  // namespace pelmora::bird_rules
