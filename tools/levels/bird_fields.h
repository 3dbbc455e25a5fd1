// The bird-pair half of each campaign file: the garden, the kinds, the goals and a time that a player can meet.
#pragma once

#include <string>
#include <vector>

namespace pelmora::levels {

struct BirdKindCount {
  int kind = 0;
  int total = 0;
};

struct BirdGoal {
  int kind = 0;
  int count = 0;
};

struct BirdSpecial {
  int perch = 0;
  int kind = 0;
};

// An obstacle on the bird at a special point: its type as the game numbers it, and its values.
struct BirdObstacle {
  int type = 0;
  int perch = 0;
  int kind = 0;
  std::vector<float> values;
};

// The obstacle types, as a level file numbers them.
inline constexpr int kBombObstacle = 1;
inline constexpr int kCageObstacle = 2;
inline constexpr int kEggObstacle = 3;
inline constexpr int kSleepObstacle = 4;
inline constexpr int kRopeObstacle = 5;
inline constexpr int kStandObstacle = 6;
// The campaign level that first shows each obstacle, and so teaches it.
inline constexpr int kFirstBombLevel = 8;
inline constexpr int kFirstCageLevel = 15;
inline constexpr int kFirstEggLevel = 22;
inline constexpr int kFirstSleepLevel = 30;
inline constexpr int kFirstStandLevel = 40;
inline constexpr int kFirstRopeLevel = 50;

struct BirdFields {
  int map = 1;
  int seconds = 0;
  float cover = 0;
  std::vector<BirdKindCount> kinds;
  std::vector<BirdSpecial> specials;
  std::vector<BirdGoal> goals;
  std::vector<BirdObstacle> obstacles;
  // Measured: the seconds that the simulated player takes at worst, and the birds it meets.
  double playerSeconds = 0;
  int birds = 0;

  // The fields as members of a level file's JSON object, each preceded by a comma.
  std::string ToJsonMembers() const;
};

// The bird fields of campaign level `level` (from 1), the same for the same seed.
BirdFields MakeBirdFields(int level, unsigned seed);

// The seconds a player who sees only uncovered birds takes to meet every goal, one play in the given seed.
double SimulatePlayer(const BirdFields& fields, unsigned seed);

// Lays the bird fields over a level file's text, in place of any it had.
std::string WithBirdFields(const std::string& levelText, const BirdFields& fields);

// The plot for docs: time allowed and the player's time, by level.
std::string BirdDifficultyPlot(const std::vector<BirdFields>& levels);

}  // namespace pelmora::levels
