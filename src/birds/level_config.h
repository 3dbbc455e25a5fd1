#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/enum_names.h"
#include "engine/data/record.h"

namespace pelmora {

PELMORA_ENUM(ExtralPlayType, None, Boom, LockBird, EggLock, SleepBird, Rope, LockStand);
PELMORA_ENUM(ExtralPlayPosition, InBird, InGamePlay);

class BirdBase;

// How many birds of one kind a level holds.
struct BirdLevelData {
  int idBird = 0;
  int total = 0;
  PELMORA_RECORD(idBird, total)
};

// A bird of a given kind on a given perch.
struct CheckPointConfig {
  int idSlot = 0;
  int idBird = 0;
  PELMORA_RECORD(idSlot, idBird)
};

// A goal: take this many birds of one kind into the house.
struct RequriemntData {
  int idBird = 0;
  int numRequire = 0;
  // Those taken so far.
  int numFound = 0;
  PELMORA_RECORD(idBird, numRequire, numFound)
};

struct Vector3Data {
  float x = 0;
  float y = 0;
  float z = 0;
  PELMORA_RECORD(x, y, z)
};

// Where an obstacle sits.
struct ExtralPositionData {
  ExtralPlayPosition posType = ExtralPlayPosition::InBird;
  int idCheckPoint = 0;
  int idBird = 0;
  Vector3Data localPosition;
  PELMORA_RECORD(posType, idCheckPoint, idBird, localPosition)
};

// One obstacle of a level.
struct ExtralPlayData {
  ExtralPlayType type = ExtralPlayType::None;
  ExtralPositionData positionData;
  std::vector<float> extralValues;
  PELMORA_RECORD(type, positionData, extralValues)
  // The bird that carries it, once it is spawned.
  Ref<BirdBase> birdParent;
};

// A bird-pair level, as its file gives it. The file may carry a tile level's fields as well, which are ignored.
struct LevelConfig {
  int idMap = 0;
  int timePlay = 0;
  int idHardMode = 0;
  float percentRequirementCover = 0;
  std::vector<BirdLevelData> birdLevelData;
  std::vector<CheckPointConfig> specialPoints;
  std::vector<RequriemntData> requirements;
  std::vector<ExtralPlayData> extralsConfig;
  PELMORA_RECORD(idMap, timePlay, idHardMode, percentRequirementCover, birdLevelData, specialPoints, requirements,
                 extralsConfig)

  int GetTotalBird() const;
  // The player's skills change no level's file, so there is nothing to read again.
  void ReLoadLevelBySkillUser() {}

  // None when the text is not a level record, that is, not JSON, not an object, or with a member of the wrong kind;
  // why goes to `fault` when it is given.
  static std::optional<LevelConfig> Parse(std::string_view text, std::string* fault = nullptr);
  // The resource of the level file to play, by the rule of the remote switch.
  static std::string ResourceName(int levelPlay);
  // The file's text, or none when the level does not exist or its file is larger than any level can be.
  static std::optional<std::string> ReadText(int levelPlay);
};

// The arithmetic of building a level, kept apart so that the level checker and the game agree.
namespace bird_rules {

// v less its remainder by 3, plus 3 when `up`: step3(7, up) = 9, step3(7, down) = 6.
int Step3(int value, bool up);
// The nearest integer, a tie going to the even one.
int NearestEven(float value);
// Birds of a goal kind that start hidden.
int CoverCount(float coverShare, int numRequire);
// Filler birds beyond the file's totals, from the skill row's factor.
int ExtraBirds(float coNumber, int fillerTotal);
// 3 stars from 60 % of the time left, 2 from 30 %, else 1.
int StarsFor(float timeRequire, float timePlayed);
// The remote key of the time multiplier of a campaign level, or none for level 1.
std::optional<std::string_view> TimeBandKey(int campaignLevel);
// The egg's skins, each with its hammer; a level's skin value counts them from 0.
inline constexpr int kEggSkins = 3;
// The keys that one locked stand can take.
inline constexpr int kMostStandKeys = 3;
// A list of obstacle values read as pairs from `first`; a trailing single value is ignored.
std::vector<std::pair<int, int>> Pairs(const std::vector<float>& values, size_t first);
// Why an obstacle entry cannot be set up in a garden of `perches` perches and `kinds` kinds of bird, or an empty text:
// a perch or a kind out of range, too few values for its type, an egg skin that is not there, or a stand with more keys
// than it takes or with a key on the bird it holds.
std::string ExtralFault(const ExtralPlayData& entry, int perches, int kinds);

}  // namespace bird_rules

}  // namespace pelmora
