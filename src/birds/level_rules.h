// Rules that every shipped bird level keeps beyond what the level checker reports: each is a function over one level
// file, and the table lists them all, so that a test can hold every file to every rule.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "birds/level_config.h"
#include "services/segments/skill_user_data.h"

namespace pelmora::bird_rules {

// The garden, as both maps lay it out: five rows of twelve perches numbered row by row from the top left. The
// narrowest screen (9:21) shows only the columns from the third to the tenth; the wire garden's second row stands half
// a perch to the right, so that its tenth column is cut off there too.
inline constexpr int kGardenRows = 5;
inline constexpr int kPerchesInRow = 12;
inline constexpr int kFirstColumnInView = 2;
inline constexpr int kLastColumnInView = 9;
inline constexpr int kWireGarden = 2;
inline constexpr int kStaggeredRow = 1;

// A perch of the garden that every screen shows.
bool IsPerchInView(int map, int perch);
// How many perches of the garden every screen shows.
int PerchesInView(int map);

struct LevelRuleInput {
  const LevelConfig& level;
  int number = 0;
  // Every row of the skill table that may shape the level's spawn.
  std::span<const SkillUserData> skillRows;
};

// Adds a line to `faults` for each way the level breaks the rule.
using LevelRule = void (*)(const LevelRuleInput& input, std::vector<std::string>& faults);

struct NamedLevelRule {
  std::string_view name;
  LevelRule check;
};

// Every rule a shipped level keeps.
std::span<const NamedLevelRule> LevelRules();

// Which perches each locked bird waits for: a bird is free once every bird it waits for has left in a pair. Birds tied
// by a rope share their locks, so each member of a group waits for what any member waits for.
std::map<int, std::vector<int>> LockWaits(const LevelConfig& level);

// The birds that the spawn seats on perches of their own (goals, special points, fillers not used as cover, the
// top-up and the evening-out), under one skill row.
int PerchedBirds(const LevelConfig& level, const SkillUserData& skill);

// The rules, each on its own so that tests can try them on small levels.
void SpecialPointsInView(const LevelRuleInput& input, std::vector<std::string>& faults);
void BombsBeatable(const LevelRuleInput& input, std::vector<std::string>& faults);
void TimeAboveNothing(const LevelRuleInput& input, std::vector<std::string>& faults);
void PerchesForEverySkillRow(const LevelRuleInput& input, std::vector<std::string>& faults);
void NoCircularLocks(const LevelRuleInput& input, std::vector<std::string>& faults);
// An egg opens with the kind of the bird that carries its hammer, as the special points give it.
void EggOpensWithItsHammersKind(const LevelRuleInput& input, std::vector<std::string>& faults);
// No bird that carries a bomb, a key, a hammer or a clock, or holds a stand's key, is hidden in an egg.
void NoTokenInAnEgg(const LevelRuleInput& input, std::vector<std::string>& faults);
// A rope ties exactly two birds: its own and the one its values name.
void RopesTieTwoBirds(const LevelRuleInput& input, std::vector<std::string>& faults);
// The keys of one locked stand are each of a different kind.
void StandKeysDiffer(const LevelRuleInput& input, std::vector<std::string>& faults);
// A kind that opens or carries an obstacle is no filler: the spawn tops fillers up under a skill row, and the
// obstacle's lesson, which ends once that kind's birds have left, would then wait for the extra birds too.
void NoKeyKindAmongFillers(const LevelRuleInput& input, std::vector<std::string>& faults);

}  // namespace pelmora::bird_rules
