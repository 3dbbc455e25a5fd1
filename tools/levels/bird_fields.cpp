#include "levels/bird_fields.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "levels/dice.h"
#include "levels/level_file.h"

namespace pelmora::levels {
namespace {

constexpr int kKinds = 10;
// The perches that every screen shows: the middle eight of each row of twelve, five rows.
constexpr int kRows = 5;
constexpr int kPerRow = 12;
constexpr int kInnerFirst = 2;
constexpr int kInnerLast = 9;
// What the garden can hold on the narrowest screen, cover birds aside.
constexpr int kMostPerched = 38;
// A tap on a bird the player has already found, and the look around the garden before it, by birds in view.
constexpr double kTapSeconds = 0.7;
constexpr double kLookSeconds = 0.6;
constexpr double kLookPerBird = 0.05;
constexpr int kShortestTime = 30;
constexpr int kSimulations = 60;
// What the simulated player takes for a level it cannot win.
constexpr double kLost = 1e9;
// The time allowed over the slowest of the simulated plays: generous at first, tight at the end.
constexpr double kFirstSlack = 2.6;
constexpr double kLastSlack = 1.35;

// A bomb's moves at its first level, and at the campaign's end; the simulated player raises them until it never loses.
constexpr double kFirstBombMoves = 14;
constexpr double kLastBombMoves = 10;
// Each bomb of two also pays for the pair that defuses the other.
constexpr float kSecondBombMoves = 3;
// A careful player pairs the bomb's bird once the bomb shows this many moves.
constexpr float kBombUrgency = 3;
constexpr int kTwoBombsFrom = 120;
// A level that the careful player still loses after this many raises is left for the checks to refuse.
constexpr int kMostRaises = 30;

bool HasCage(int level) { return level == kFirstCageLevel || (level > kFirstCageLevel && level % 4 == 3); }

bool HasBomb(int level) { return level == kFirstBombLevel || (level > kFirstBombLevel && level % 3 == 2); }

bool HasEgg(int level) { return level >= kFirstEggLevel && level % 5 == 2; }

bool HasSleep(int level) { return level >= kFirstSleepLevel && level % 6 == 0; }

// The egg's skins, which the level file counts from 0.
constexpr int kEggSkins = 3;
// Sleepers on one clock: two at first, three on every other level from here.
constexpr int kThreeSleepersFrom = 100;

double Along(int level) { return static_cast<double>(level - 1) / (kLastLevel - 1); }

// A value that rises with the campaign, with a ten-level wave on top so that hard levels come between easier ones.
double Rising(int level, double from, double to) {
  const double wave = 0.06 * std::sin(level * 0.63) * (0.4 + Along(level));
  return from + (to - from) * std::clamp(std::pow(Along(level), 0.8) + wave, 0.0, 1.0);
}

int RoundEven(double value) { return std::max(2, static_cast<int>(std::lround(value / 2)) * 2); }

int CoverCount(float share, int count) {
  return std::min(count, static_cast<int>(std::nearbyint(share * static_cast<float>(count))));
}

// The perches a narrow screen shows, and the skill table's factors on fillers and on the hidden share
// (assets/data/segments.json), which the game applies when it spawns a level; the rules test over the shipped files
// reads the table itself, so a row changed there and not here shows.
constexpr int kInView = kRows * (kInnerLast - kInnerFirst + 1);
// The wire garden's second row stands half a perch to the right, so that a narrow screen cuts off its last inner
// column as well.
constexpr int kWireGarden = 2;
constexpr int kStaggeredRow = 1;

bool IsInView(int map, int perch) {
  const int column = perch % kPerRow;
  const bool isShifted = map == kWireGarden && perch / kPerRow == kStaggeredRow;
  return column >= kInnerFirst && column <= kInnerLast - (isShifted ? 1 : 0);
}

int PerchesInView(int map) { return kInView - (map == kWireGarden ? 1 : 0); }
constexpr std::pair<float, float> kSkillRows[] = {{0.75f, 0.5f}, {0.8f, 0.6f}, {0.85f, 0.7f}, {0.9f, 0.8f},
                                                  {0.95f, 0.9f}, {1.0f, 1.0f}, {1.05f, 1.1f}, {1.1f, 1.2f},
                                                  {1.15f, 1.3f}, {1.2f, 1.4f}};

bool IsGoalKind(const BirdFields& fields, int kind) {
  return std::ranges::find(fields.goals, kind, &BirdGoal::kind) != fields.goals.end();
}

bool IsSpecialKind(const BirdFields& fields, int kind) {
  return std::ranges::find(fields.specials, kind, &BirdSpecial::kind) != fields.specials.end();
}

int Step3Up(int value) { return value - value % 3 + 3; }

// The birds that the game's spawn seats on perches of their own under one skill row: goals, special points, fillers
// that hide no goal bird, the top-up in triples of the first listed fillers, and one more for each odd kind.
int SeatedBirds(const BirdFields& fields, float coNumber, float coCover) {
  const float share = std::clamp(fields.cover * coCover, 0.0f, 1.0f);
  std::map<int, int> perKind;
  int coverNeeded = 0;
  for (const BirdGoal& goal : fields.goals) {
    perKind[goal.kind] += goal.count;
    coverNeeded += 2 * CoverCount(share, goal.count);
  }
  for (const BirdSpecial& special : fields.specials) {
    if (!IsGoalKind(fields, special.kind)) ++perKind[special.kind];
  }
  int fillerTotal = 0;
  std::vector<int> fillerKinds;
  for (const BirdKindCount& entry : fields.kinds) {
    if (IsGoalKind(fields, entry.kind)) continue;
    fillerTotal += entry.total;
    fillerKinds.push_back(entry.kind);
  }
  const int scaled = static_cast<int>(coNumber * static_cast<float>(fillerTotal));
  int budget = coNumber == 1 ? scaled : Step3Up(scaled);
  int covers = 0;
  for (const bool wantsSpecial : {true, false}) {
    for (const BirdKindCount& entry : fields.kinds) {
      if (IsGoalKind(fields, entry.kind) || IsSpecialKind(fields, entry.kind) != wantsSpecial) continue;
      for (int i = 0; i < entry.total && budget > 0; ++i, --budget) {
        if (coverNeeded > 0) {
          --coverNeeded;
          ++covers;
        }
        ++perKind[entry.kind];
      }
    }
  }
  if (const int topUp = Step3Up(budget); budget >= 1 && !fillerKinds.empty() && topUp % 2 == 0) {
    for (int r = 0; r < topUp / 2; ++r) perKind[fillerKinds[std::min<size_t>(r, fillerKinds.size() - 1)]] += 3;
  }
  int seated = -covers;
  for (const auto& [kind, count] : perKind) seated += count + count % 2;
  return seated;
}

int MostSeated(const BirdFields& fields) {
  int most = 0;
  for (const auto& [coNumber, coCover] : kSkillRows) most = std::max(most, SeatedBirds(fields, coNumber, coCover));
  return most;
}

bool HasStand(int level) {
  return level == kFirstStandLevel || (level > kFirstStandLevel && level % 6 == kFirstStandLevel % 6);
}

bool HasRope(int level) {
  return level == kFirstRopeLevel || (level > kFirstRopeLevel && level % 6 == kFirstRopeLevel % 6);
}

// Three keys now and then in the second half of the campaign, else two.
int StandKeys(int level) { return level >= 100 && level % 12 == 10 ? 3 : 2; }

// The stand and the rope come after every other obstacle, and take only what none of those took: perches that are
// still free, and birds of their own. Their own dice keep the other obstacles' draws from moving them.
class LatePlacements {
 public:
  LatePlacements(BirdFields& fields, std::set<int>& used, const std::vector<int>& kinds, int level, unsigned seed)
      : fields(fields),
        used(used),
        kinds(kinds),
        level(level),
        dice(seed * 6151U + static_cast<unsigned>(level) * 31U) {}

  // A goal bird held on a stand at a special point, with a key on each of birds of different kinds, each one of a pair.
  void PlaceStand() {
    const BirdGoal* held = nullptr;
    int room = 0;
    for (const BirdGoal& goal : fields.goals) {
      const int left =
          goal.count - static_cast<int>(std::ranges::count(fields.specials, goal.kind, &BirdSpecial::kind));
      if (left > room) {
        room = left;
        held = &goal;
      }
    }
    const std::vector<int> keyKinds = FreeKinds(StandKeys(level));
    if (!held || keyKinds.empty()) return;
    const int heldKind = held->kind;
    const int heldPerch = FreePerch();
    fields.specials.push_back({heldPerch, heldKind});
    BirdObstacle stand{kStandObstacle, heldPerch, heldKind, {0}};
    for (const int kind : keyKinds) {
      const int perch = FreePerch();
      AddPaired(perch, kind);
      stand.values.push_back(static_cast<float>(perch));
      stand.values.push_back(static_cast<float>(kind));
    }
    fields.obstacles.push_back(stand);
  }

  // Two birds of kinds of their own, each one of a pair, on perches of one row a step or two apart, so that the rope
  // between them stays short.
  void PlaceRope() {
    const std::vector<int> ropeKinds = FreeKinds(2);
    if (ropeKinds.size() < 2) return;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const int origin = FreePerch(false);
      const int column = origin % kPerRow;
      const int step = dice.Between(1, 2) * (dice.Below(2) == 0 ? -1 : 1);
      const int tied = origin + step;
      if (column + step < kInnerFirst || !IsInView(fields.map, tied) || used.contains(tied)) continue;
      used.insert(origin);
      used.insert(tied);
      AddPaired(origin, ropeKinds[0]);
      AddPaired(tied, ropeKinds[1]);
      fields.obstacles.push_back(
          {kRopeObstacle, origin, ropeKinds[0], {static_cast<float>(tied), static_cast<float>(ropeKinds[1])}});
      return;
    }
  }

 private:
  static constexpr int kAttempts = 200;

  // A free inner perch, taken at once unless told otherwise.
  int FreePerch(bool isTaken = true) {
    int perch = 0;
    do {
      perch = dice.Between(0, kRows - 1) * kPerRow + dice.Between(kInnerFirst, kInnerLast);
    } while (used.contains(perch) || !IsInView(fields.map, perch));
    if (isTaken) used.insert(perch);
    return perch;
  }

  // Up to `count` kinds that no goal, no special point and so no earlier obstacle uses, and no filler either: the
  // game's top-up gives a filler kind more birds, and a key of that kind would then leave with the wrong pair. When
  // too few are left, the last filler kind hands its birds to the one before it and is free.
  std::vector<int> FreeKinds(int count) {
    const auto isBusy = [this](int kind) {
      return std::ranges::any_of(fields.goals, [kind](const BirdGoal& goal) { return goal.kind == kind; }) ||
             std::ranges::any_of(fields.specials, [kind](const BirdSpecial& point) { return point.kind == kind; });
    };
    const auto isFiller = [this](int kind) {
      return std::ranges::any_of(fields.kinds, [kind](const BirdKindCount& entry) { return entry.kind == kind; });
    };
    std::vector<int> free;
    for (const int kind : kinds) {
      if (std::ssize(free) < count && !isBusy(kind) && !isFiller(kind)) free.push_back(kind);
    }
    while (std::ssize(free) < count && fields.kinds.size() >= 2) {
      const BirdKindCount last = fields.kinds.back();
      fields.kinds.pop_back();
      fields.kinds.back().total += last.total;
      free.push_back(last.kind);
    }
    return free;
  }

  // A bird at a special point, and one more of its kind at another, so that it can leave in a pair; the kind is
  // listed nowhere else.
  void AddPaired(int perch, int kind) {
    fields.specials.push_back({perch, kind});
    fields.specials.push_back({FreePerch(), kind});
  }

  BirdFields& fields;
  std::set<int>& used;
  const std::vector<int>& kinds;
  const int level;
  Dice dice;
};

}  // namespace

BirdFields MakeBirdFields(int level, unsigned seed) {
  Dice dice(seed * 7919U + static_cast<unsigned>(level) * 104729U);
  BirdFields fields;
  fields.map = (level - 1) / 10 % 2 + 1;
  std::vector<int> kinds(kKinds);
  for (int i = 0; i < kKinds; ++i) kinds[i] = i;
  dice.Shuffle(kinds);

  const int goalKinds = std::clamp(static_cast<int>(std::lround(Rising(level, 1, 4))), 1, 4);
  const int fillerKinds = std::clamp(static_cast<int>(std::lround(Rising(level, 1, 5))), 1, kKinds - goalKinds);
  const double perGoal = Rising(level, 3, 6);
  fields.cover = level < 4 ? 0 : static_cast<float>(std::round(Rising(level, 0.15, 0.4) * 20) / 20);
  for (int g = 0; g < goalKinds; ++g) {
    fields.goals.push_back({kinds[g], RoundEven(perGoal + dice.Between(-1, 1))});
  }
  int needed = 0;
  for (const BirdGoal& goal : fields.goals) needed += 2 * CoverCount(fields.cover, goal.count);
  int goalsTotal = 0;
  for (const BirdGoal& goal : fields.goals) goalsTotal += goal.count;
  // Fillers: enough to hide what is hidden, and a garden that fills up as the campaign goes on.
  const int wanted = std::max(needed + 2, RoundEven(Rising(level, 4, 24)));
  // Each egg and clock brings a pair of birds of a kind of its own, for which the fillers make room.
  const bool isLessonBomb = HasBomb(level) && level == kFirstBombLevel;
  const bool isCaged = HasCage(level) && fillerKinds + goalKinds < kKinds;
  int ownKinds = kKinds - goalKinds - fillerKinds - (isLessonBomb ? 1 : 0) - (isCaged ? 1 : 0);
  const bool isEgg = HasEgg(level) && ownKinds-- > 0;
  const bool isSleep = HasSleep(level) && ownKinds-- > 0;
  const int room = kMostPerched - goalsTotal + needed - 2 * ((isCaged ? 1 : 0) + (isEgg ? 1 : 0) + (isSleep ? 1 : 0));
  int fillers = std::min(wanted, room - room % 2);
  fillers = std::max(fillers, needed + (needed % 2));
  for (int f = 0; f < fillerKinds; ++f) {
    const int share = f + 1 == fillerKinds ? fillers : RoundEven(static_cast<double>(fillers) / (fillerKinds - f));
    const int total = std::min(share, fillers);
    if (total <= 0) break;
    fields.kinds.push_back({kinds[goalKinds + f], total});
    fillers -= total;
  }
  // Now and then a goal bird sits where the designer wants it, in the middle of the garden.
  std::set<int> used;
  if (level >= 20 && level % 5 == 0) {
    for (const BirdGoal& goal : fields.goals) {
      const int perch = dice.Between(0, kRows - 1) * kPerRow + dice.Between(kInnerFirst, kInnerLast);
      if (!IsInView(fields.map, perch) || !used.insert(perch).second) continue;
      fields.specials.push_back({perch, goal.kind});
    }
  }
  // A free inner perch that every screen shows.
  const auto freePerch = [&] {
    int perch = 0;
    do {
      perch = dice.Between(0, kRows - 1) * kPerRow + dice.Between(kInnerFirst, kInnerLast);
    } while (used.contains(perch) || !IsInView(fields.map, perch));
    used.insert(perch);
    return perch;
  };
  // A bomb sits on a goal bird at a special point, where the player can see it from the start.
  const int bombs = HasBomb(level) ? (level >= kTwoBombsFrom && level % 2 == 0 ? 2 : 1) : 0;
  for (int b = 0; b < bombs && b < goalKinds; ++b) {
    // The lesson's bomb sits on one of a pair of birds of a kind of their own, so that the lesson points at both.
    const bool isLesson = level == kFirstBombLevel;
    const int kind = isLesson ? kinds[goalKinds + fillerKinds] : fields.goals[static_cast<size_t>(b)].kind;
    const int perch = freePerch();
    fields.specials.push_back({perch, kind});
    // The pair's other bird stands at a special point too, and the kind is listed nowhere else, so that no skill row
    // tops it up with more birds of the kind and the lesson still ends at the pair.
    if (isLesson) fields.specials.push_back({freePerch(), kind});
    const float moves = static_cast<float>(std::lround(Rising(level, kFirstBombMoves, kLastBombMoves))) +
                        (bombs > 1 ? kSecondBombMoves : 0);
    fields.obstacles.push_back({kBombObstacle, perch, kind, {moves}});
  }
  // A cage holds a goal bird at a special point; its key hangs on one of a pair of birds of a kind of their own. Both
  // of the pair stand at special points and the kind is listed nowhere else, as the hammer's below, so that the pair
  // is in the garden from the start and the cage's lesson points at both.
  // The kinds after the goals and fillers belong to one obstacle each, in the order they are placed.
  int nextOwnKind = goalKinds + fillerKinds + (isLessonBomb ? 1 : 0);
  if (isCaged) {
    const int caged = fields.goals.back().kind;
    const int keyKind = kinds[static_cast<size_t>(std::min(kKinds - 1, nextOwnKind++))];
    const int cagePerch = freePerch();
    const int keyPerch = freePerch();
    fields.specials.push_back({cagePerch, caged});
    fields.specials.push_back({keyPerch, keyKind});
    fields.specials.push_back({freePerch(), keyKind});
    fields.obstacles.push_back(
        {kCageObstacle, cagePerch, caged, {static_cast<float>(keyPerch), static_cast<float>(keyKind)}});
  }
  // The goal birds that no special point holds yet: an egg or a sleeper takes one of these, never a bird that an
  // earlier obstacle took.
  const auto spareGoal = [&]() -> const BirdGoal* {
    const BirdGoal* most = nullptr;
    int mostLeft = 0;
    for (const BirdGoal& goal : fields.goals) {
      const int left =
          goal.count - static_cast<int>(std::ranges::count(fields.specials, goal.kind, &BirdSpecial::kind));
      if (left > mostLeft) {
        most = &goal;
        mostLeft = left;
      }
    }
    return most;
  };
  // An egg hides a goal bird at a special point; its hammer hangs on one of a pair of birds of a kind of their own.
  // Both of the pair stand at special points and the kind is listed nowhere else, so that the game's top-up, which
  // gives the listed kinds more birds, leaves the pair a pair and its lesson points at both.
  if (isEgg) {
    if (const BirdGoal* const held = spareGoal()) {
      const int heldKind = held->kind;
      const int hammerKind = kinds[static_cast<size_t>(nextOwnKind++)];
      const int eggPerch = freePerch();
      const int hammerPerch = freePerch();
      fields.specials.push_back({eggPerch, heldKind});
      fields.specials.push_back({hammerPerch, hammerKind});
      fields.specials.push_back({freePerch(), hammerKind});
      const int skin = dice.Below(kEggSkins);
      fields.obstacles.push_back(
          {kEggObstacle,
           eggPerch,
           heldKind,
           {static_cast<float>(hammerPerch), static_cast<float>(hammerKind), static_cast<float>(skin)}});
    }
  }
  // Goal birds sleep at special points; the clock hangs on one of a pair of birds of a kind of their own, both at
  // special points as the hammer's.
  if (isSleep) {
    const int clockKind = kinds[static_cast<size_t>(nextOwnKind++)];
    std::vector<float> sleepers;
    const int sleeperCount = level >= kThreeSleepersFrom && level % 2 == 0 ? 3 : 2;
    for (int s = 0; s < sleeperCount; ++s) {
      const BirdGoal* const goal = spareGoal();
      if (!goal) break;
      const int perch = freePerch();
      fields.specials.push_back({perch, goal->kind});
      sleepers.insert(sleepers.end(), {static_cast<float>(perch), static_cast<float>(goal->kind)});
    }
    if (!sleepers.empty()) {
      const int clockPerch = freePerch();
      fields.specials.push_back({clockPerch, clockKind});
      fields.specials.push_back({freePerch(), clockKind});
      fields.obstacles.push_back({kSleepObstacle, clockPerch, clockKind, sleepers});
    }
  }
  // Then the locked stand and the rope, in that order.
  LatePlacements late(fields, used, kinds, level, seed);
  if (HasStand(level)) late.PlaceStand();
  if (HasRope(level)) late.PlaceRope();
  // A skill row that adds fillers can top the garden up past what a narrow screen shows: the largest filler kind gives
  // up a pair, down to the fillers that the hidden goal birds need, and then the largest goal, until every row fits.
  while (MostSeated(fields) > PerchesInView(fields.map)) {
    BirdKindCount* filler = nullptr;
    int fillerTotal = 0;
    for (BirdKindCount& entry : fields.kinds) {
      if (IsSpecialKind(fields, entry.kind)) continue;
      fillerTotal += entry.total;
      if (!filler || entry.total > filler->total) filler = &entry;
    }
    BirdGoal* goal = nullptr;
    for (BirdGoal& each : fields.goals) {
      const auto special = std::ranges::count(fields.specials, each.kind, &BirdSpecial::kind);
      if (each.count - 2 >= std::max<int>(2, static_cast<int>(special)) && (!goal || each.count > goal->count))
        goal = &each;
    }
    if (filler && filler->total >= 2 && fillerTotal - 2 >= needed)
      filler->total -= 2;
    else if (goal)
      goal->count -= 2;
    else
      break;
  }
  // Goal kinds are listed with the birds that the special points leave.
  for (const BirdGoal& goal : fields.goals) {
    const int special = static_cast<int>(std::ranges::count(fields.specials, goal.kind, &BirdSpecial::kind));
    fields.kinds.insert(fields.kinds.begin(), {goal.kind, goal.count - special});
  }

  std::map<int, int> perKind;
  for (const BirdKindCount& entry : fields.kinds) perKind[entry.kind] += entry.total;
  for (const BirdSpecial& special : fields.specials) ++perKind[special.kind];
  for (const auto& [kind, count] : perKind) fields.birds += count + count % 2;
  double slowest = 0;
  // Every bomb gets moves enough for the careful player in every play.
  for (int raise = 0, isLost = 1; isLost && raise < kMostRaises; ++raise) {
    slowest = 0;
    for (int run = 0; run < kSimulations; ++run)
      slowest = std::max(slowest, SimulatePlayer(fields, seed + run * 31U + level));
    isLost = slowest >= kLost;
    if (isLost) {
      for (BirdObstacle& obstacle : fields.obstacles) {
        if (obstacle.type == kBombObstacle) obstacle.values.front() += 2;
      }
    }
  }
  fields.playerSeconds = slowest;
  const double slack = kFirstSlack + (kLastSlack - kFirstSlack) * Along(level);
  fields.seconds = std::max(kShortestTime, static_cast<int>(std::ceil(slowest * slack / 5) * 5));
  return fields;
}

// The game's build in short: goal birds, some hidden behind two filler birds each, and every kind evened out. The
// player sees a bird once nothing stands in front of it, and pairs what it sees, goal kinds first.
double SimulatePlayer(const BirdFields& fields, unsigned seed) {
  Dice dice(seed);
  struct Bird {
    int kind;
    int hiddenBehind = 0;  // Cover birds still in front.
    int covers = -1;       // The hidden bird this one stands in front of.
    bool isGone = false;
    int tied = -1;  // The bird a rope ties this one to, until the two are taken.
  };
  std::vector<Bird> birds;
  std::map<int, int> open;
  std::set<int> goalKinds;
  struct Bomb {
    int bird;
    float moves;
  };
  std::vector<Bomb> bombs;
  // A caged, egged or sleeping bird cannot be taken until the bird with the key, the hammer or the clock has left in a
  // pair. One lock per such obstacle, in the obstacles' order.
  struct Lock {
    std::vector<int> held;
    int key = -1;
    bool isOpen = false;
  };
  const auto isLock = [](int type) { return type == kCageObstacle || type == kEggObstacle || type == kSleepObstacle; };
  std::vector<Lock> locks;
  std::map<size_t, size_t> lockOf;
  for (size_t o = 0; o < fields.obstacles.size(); ++o) {
    if (!isLock(fields.obstacles[o].type)) continue;
    lockOf[o] = locks.size();
    locks.emplace_back();
  }
  // A bird on a stand cannot be taken until a pair has taken each of its key birds.
  struct Stand {
    int bird;
    std::vector<int> keys;
    std::set<int> claimed;
  };
  std::vector<Stand> stands;
  for (const BirdGoal& goal : fields.goals) {
    open[goal.kind] = goal.count;
    goalKinds.insert(goal.kind);
    // Birds at special points stand in the open; the cover hides others of their kind.
    int placed = 0;
    for (size_t o = 0; o < fields.obstacles.size(); ++o) {
      const BirdObstacle& obstacle = fields.obstacles[o];
      if (obstacle.type == kSleepObstacle) {
        for (size_t v = 0; v + 1 < obstacle.values.size(); v += 2) {
          if (static_cast<int>(obstacle.values[v + 1]) != goal.kind || placed == goal.count) continue;
          locks[lockOf[o]].held.push_back(static_cast<int>(birds.size()));
          birds.push_back({goal.kind, 0});
          ++placed;
        }
        continue;
      }
      if (obstacle.kind != goal.kind || placed == goal.count) continue;
      if (obstacle.type == kBombObstacle) bombs.push_back({static_cast<int>(birds.size()), obstacle.values.front()});
      if (isLock(obstacle.type)) locks[lockOf[o]].held.push_back(static_cast<int>(birds.size()));
      if (obstacle.type == kStandObstacle) stands.push_back({static_cast<int>(birds.size()), {}, {}});
      birds.push_back({goal.kind, 0});
      ++placed;
    }
    const int hidden = std::min(CoverCount(fields.cover, goal.count), goal.count - placed);
    for (int i = placed; i < goal.count; ++i) birds.push_back({goal.kind, i - placed < hidden ? 2 : 0});
  }
  // A bomb on another kind's bird, and a cage's key bird, come on top of their kind's count.
  for (const BirdObstacle& obstacle : fields.obstacles) {
    if (obstacle.type == kBombObstacle && !goalKinds.contains(obstacle.kind)) {
      bombs.push_back({static_cast<int>(birds.size()), obstacle.values.front()});
      birds.push_back({obstacle.kind, 0});
    }
  }
  // The key and hammer birds are named by the values, the clock bird is the one that carries the clock.
  for (size_t o = 0; o < fields.obstacles.size(); ++o) {
    const BirdObstacle& obstacle = fields.obstacles[o];
    if (!isLock(obstacle.type)) continue;
    locks[lockOf[o]].key = static_cast<int>(birds.size());
    birds.push_back({obstacle.type == kSleepObstacle ? obstacle.kind : static_cast<int>(obstacle.values[1]), 0});
  }
  // A stand's key birds and a rope's two birds, each on top of its kind's count as well.
  size_t stand = 0;
  for (const BirdObstacle& obstacle : fields.obstacles) {
    if (obstacle.type == kStandObstacle) {
      for (size_t v = 2; v < obstacle.values.size(); v += 2) {
        if (stand < stands.size()) stands[stand].keys.push_back(static_cast<int>(birds.size()));
        birds.push_back({static_cast<int>(obstacle.values[v]), 0});
      }
      ++stand;
    }
    if (obstacle.type == kRopeObstacle) {
      const int origin = static_cast<int>(birds.size());
      birds.push_back({obstacle.kind, 0});
      birds.push_back({static_cast<int>(obstacle.values[1]), 0});
      birds[origin].tied = origin + 1;
      birds[origin + 1].tied = origin;
    }
  }
  std::vector<int> fillerPool;
  for (const BirdKindCount& entry : fields.kinds) {
    if (!goalKinds.contains(entry.kind)) fillerPool.insert(fillerPool.end(), entry.total, entry.kind);
  }
  dice.Shuffle(fillerPool);
  size_t next = 0;
  for (size_t b = 0; b < birds.size(); ++b) {
    for (int c = 0; c < birds[b].hiddenBehind && next < fillerPool.size(); ++c) {
      birds.push_back({fillerPool[next++], 0, static_cast<int>(b)});
    }
  }
  for (; next < fillerPool.size(); ++next) birds.push_back({fillerPool[next], 0});
  std::map<int, int> counts;
  for (const Bird& bird : birds) ++counts[bird.kind];
  for (const auto& [kind, count] : counts) {
    if (count % 2 != 0) birds.push_back({kind, 0});
  }

  double seconds = 0;
  const auto allMet = [&open] { return std::ranges::all_of(open, [](const auto& goal) { return goal.second <= 0; }); };
  while (!allMet()) {
    std::map<int, std::vector<int>> seen;
    int inView = 0;
    for (int i = 0; i < static_cast<int>(birds.size()); ++i) {
      if (birds[i].isGone || birds[i].hiddenBehind > 0) continue;
      if (std::ranges::any_of(locks,
                              [i](const Lock& l) { return !l.isOpen && std::ranges::find(l.held, i) != l.held.end(); }))
        continue;
      if (std::ranges::any_of(stands,
                              [i](const Stand& st) { return st.bird == i && st.claimed.size() < st.keys.size(); }))
        continue;
      // A roped bird can only be the first of a pair: it needs the whole house.
      std::vector<int>& list = seen[birds[i].kind];
      if (birds[i].tied >= 0) {
        list.insert(list.begin(), i);
      } else {
        list.push_back(i);
      }
      ++inView;
    }
    std::vector<int>* pair = nullptr;
    std::vector<int> defuse;
    for (const Bomb& bomb : bombs) {
      if (bomb.moves > kBombUrgency || birds[bomb.bird].isGone) continue;
      for (const int other : seen[birds[bomb.bird].kind]) {
        if (other != bomb.bird) defuse = {bomb.bird, other};
      }
      if (!defuse.empty()) pair = &defuse;
    }
    std::vector<int> unlock;
    for (const Lock& l : locks) {
      if (pair || l.isOpen || l.key < 0 || birds[l.key].isGone) continue;
      for (const int other : seen[birds[l.key].kind]) {
        if (other != l.key && std::ranges::find(seen[birds[l.key].kind], l.key) != seen[birds[l.key].kind].end())
          unlock = {l.key, other};
      }
      if (!unlock.empty()) pair = &unlock;
    }
    std::vector<int> claim;
    for (const Stand& st : stands) {
      for (const int key : st.keys) {
        if (pair || st.claimed.contains(key) || birds[key].isGone) continue;
        const std::vector<int>& list = seen[birds[key].kind];
        if (std::ranges::find(list, key) == list.end()) continue;
        for (const int other : list) {
          if (other != key) claim = {key, other};
        }
        if (!claim.empty()) pair = &claim;
      }
    }
    for (auto& [kind, list] : seen) {
      if (!pair && list.size() >= 2 && open.contains(kind) && open[kind] > 0) pair = &list;
    }
    if (!pair) {
      std::vector<std::vector<int>*> choices;
      for (auto& [kind, list] : seen) {
        if (list.size() >= 2) choices.push_back(&list);
      }
      if (choices.empty()) return kLost;
      pair = choices[dice.Below(static_cast<int>(choices.size()))];
      dice.Shuffle(*pair);
    }
    if (birds[(*pair)[1]].tied >= 0) std::swap((*pair)[0], (*pair)[1]);
    // Taking a roped bird sends the bird tied to it along, which comes back free: one placement more.
    const int dragged = birds[(*pair)[0]].tied;
    seconds += kLookSeconds + kLookPerBird * inView + 2 * kTapSeconds;
    // Each bird sent counts a move on every bomb, but the one that pairs the bomb's own bird; none may reach 0.
    for (Bomb& bomb : bombs) {
      if (birds[bomb.bird].isGone) continue;
      const bool isDefused = (*pair)[0] == bomb.bird || (*pair)[1] == bomb.bird;
      bomb.moves -= (isDefused ? 1 : 2) + (dragged >= 0 ? 1 : 0);
      if (bomb.moves <= 0) return kLost;
    }
    for (Lock& l : locks) {
      if ((*pair)[0] == l.key || (*pair)[1] == l.key) l.isOpen = true;
    }
    for (Stand& st : stands) {
      for (const int key : st.keys) {
        if ((*pair)[0] == key || (*pair)[1] == key) st.claimed.insert(key);
      }
    }
    if (dragged >= 0) birds[dragged].tied = birds[(*pair)[0]].tied = -1;
    for (int k = 0; k < 2; ++k) {
      Bird& bird = birds[(*pair)[k]];
      bird.isGone = true;
      if (open.contains(bird.kind)) --open[bird.kind];
      if (bird.covers >= 0) --birds[bird.covers].hiddenBehind;
    }
  }
  return seconds;
}

std::string BirdFields::ToJsonMembers() const {
  std::string text = fmt::format(",\"idMap\":{},\"timePlay\":{},\"percentRequirementCover\":{}", map, seconds, cover);
  text += ",\"birdLevelData\":[";
  for (size_t i = 0; i < kinds.size(); ++i) {
    text += fmt::format("{}{{\"idBird\":{},\"total\":{}}}", i ? "," : "", kinds[i].kind, kinds[i].total);
  }
  text += "],\"specialPoints\":[";
  for (size_t i = 0; i < specials.size(); ++i) {
    text += fmt::format("{}{{\"idSlot\":{},\"idBird\":{}}}", i ? "," : "", specials[i].perch, specials[i].kind);
  }
  text += "],\"requirements\":[";
  for (size_t i = 0; i < goals.size(); ++i) {
    text += fmt::format("{}{{\"idBird\":{},\"numRequire\":{}}}", i ? "," : "", goals[i].kind, goals[i].count);
  }
  text += "],\"extralsConfig\":[";
  for (size_t i = 0; i < obstacles.size(); ++i) {
    const BirdObstacle& obstacle = obstacles[i];
    text += fmt::format(
        "{}{{\"type\":{},\"positionData\":{{\"posType\":0,\"idCheckPoint\":{},\"idBird\":{},"
        "\"localPosition\":{{\"x\":0,\"y\":0,\"z\":0}}}},\"extralValues\":[{}]}}",
        i ? "," : "", obstacle.type, obstacle.perch, obstacle.kind, fmt::join(obstacle.values, ","));
  }
  return text + "]";
}

std::string WithBirdFields(const std::string& levelText, const BirdFields& fields) {
  std::string text = levelText;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (const size_t old = text.find(",\"idMap\":"); old != std::string::npos) text.erase(old);
  if (!text.empty() && text.back() == '}') text.pop_back();
  return text + fields.ToJsonMembers() + "}\n";
}

std::string BirdDifficultyPlot(const std::vector<BirdFields>& levels) {
  constexpr double kWidth = 960;
  constexpr double kHeight = 360;
  constexpr double kLeft = 60;
  constexpr double kBottom = 320;
  double most = 0;
  for (const BirdFields& level : levels) most = std::max(most, static_cast<double>(level.seconds));
  most = std::ceil(most / 50) * 50;
  const auto x = [&](size_t i) {
    return kLeft + (kWidth - kLeft - 20) * static_cast<double>(i) / static_cast<double>(levels.size() - 1);
  };
  const auto y = [&](double seconds) { return kBottom - (kBottom - 20) * seconds / most; };
  std::string allowed, player;
  for (size_t i = 0; i < levels.size(); ++i) {
    allowed += fmt::format("{}{:.1f},{:.1f}", i ? " " : "", x(i), y(levels[i].seconds));
    player += fmt::format("{}{:.1f},{:.1f}", i ? " " : "", x(i), y(levels[i].playerSeconds));
  }
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\" font-family=\"sans-serif\" "
      "font-size=\"13\">\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"#FFFDF6\"/>\n",
      kWidth, kHeight);
  for (double s = 0; s <= most; s += 50) {
    svg += fmt::format(
        "<line x1=\"{}\" y1=\"{:.1f}\" x2=\"{}\" y2=\"{:.1f}\" stroke=\"#E4DCCB\"/><text x=\"8\" "
        "y=\"{:.1f}\">{}s</text>\n",
        kLeft, y(s), kWidth - 20, y(s), y(s) + 4, s);
  }
  for (size_t level = 1; level <= levels.size(); level += 40) {
    svg += fmt::format("<text x=\"{:.1f}\" y=\"{}\">{}</text>\n", x(level - 1) - 8, kBottom + 22, level);
  }
  svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"#3E8FD8\" stroke-width=\"2\"/>\n", allowed);
  svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"#E0743A\" stroke-width=\"2\"/>\n", player);
  svg +=
      "<text x=\"80\" y=\"24\" fill=\"#3E8FD8\">time allowed</text><text x=\"200\" y=\"24\" fill=\"#E0743A\">slowest "
      "simulated player</text>\n";
  return svg + "</svg>\n";
}

}  // namespace pelmora::levels
