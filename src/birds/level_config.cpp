/*
 * Turns a level's text into its record, picks which of two resource sets the text comes from, and
 * holds the arithmetic of bird levels. The functions in bird_rules keep no state and work only on
 * their arguments. Parse does not call ExtralFault, so a record that was read may still hold
 * obstacles that cannot be built; that check needs the numbers of perches and kinds from its
 * caller.
 */
#include "birds/level_config.h"

#include <algorithm>
#include <cmath>

#include "board/level_data_configs.h"
#include "engine/core/text.h"
#include "engine/storage/assets.h"
#include "foundation/util/keys/remote_config_keys.h"
#include "services/config/remote_config_controller.h"

namespace pelmora {
namespace {

constexpr int kStep = 3;
// Both shares are percentages of the required time still left.
constexpr float kThreeStarShare = 60;
constexpr float kTwoStarShare = 30;
constexpr int kLastLevelOf50Band = 50;
constexpr int kLastLevelOf100Band = 100;

}  // namespace

// Each special point stands for one bird, while a birdLevelData entry stands for `total` of them.
int LevelConfig::GetTotalBird() const {
  int total = static_cast<int>(specialPoints.size());
  for (const BirdLevelData& entry : birdLevelData) total += entry.total;
  return total;
}

std::optional<LevelConfig> LevelConfig::Parse(std::string_view text, std::string* fault) {
  LevelConfig config;
  const std::optional<std::string> misread = ReadWhole(text, config);
  // ReadWhole returns a reason on failure and nothing on success, so an empty result is the good
  // case. `fault` may be null and is written only on failure.
  if (!misread) return config;
  if (fault) *fault = *misread;
  return std::nullopt;
}

// The name has no extension; ReadText adds it. Level 7 is LevelsJson/Level7 or Levels/Level_7, by
// the remote flag.
std::string LevelConfig::ResourceName(int levelPlay) {
  const bool isHardSet = RemoteConfigController::GetBoolConfig(RemoteConfigKeys::IS_TEST_LEVEL_HARD, true);
  return isHardSet ? fmt::format("LevelsJson/Level{}", levelPlay) : fmt::format("Levels/Level_{}", levelPlay);
}

std::optional<std::string> LevelConfig::ReadText(int levelPlay) {
  return ReadLevelFile(ResourceName(levelPlay) + ".json");
}

namespace bird_rules {

// Drops the remainder, then adds a full step when `up`: 7 gives 6, or 9 going up. A multiple moves
// up as well, 6 to 9, and negatives are cut toward zero, -7 to -6.
int Step3(int value, bool up) { return value - value % kStep + (up ? kStep : 0); }

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int NearestEven(float value) { return static_cast<int>(std::nearbyint(value)); }

int CoverCount(float coverShare, int numRequire) {
  // The cap keeps a share above 1 from covering more birds than the goal asks for.
  return std::min(numRequire, NearestEven(coverShare * static_cast<float>(numRequire)));
}

int ExtraBirds(float coNumber, int fillerTotal) {
  const int x = static_cast<int>(coNumber * static_cast<float>(fillerTotal));
  // A share of exactly 1 gives the filler total unstepped. Otherwise 0.25 of 30 is cut to 7 and
  // raised to 9, while -0.25 gives -7 and then -6.
  return coNumber == 1 ? x : Step3(x, coNumber > 0);
}

// Of 100 seconds, 30 played leaves 70 percent and three stars, 50 played gives two, and 80 gives
// one. Playing past the required time makes the share negative, which still earns one star.
int StarsFor(float timeRequire, float timePlayed) {
  const float percent = (timeRequire - timePlayed) / timeRequire * 100;
  if (percent >= kThreeStarShare) return 3;
  return percent >= kTwoStarShare ? 2 : 1;
}

// Level 1 has no key. Level 50 is the last of the first band and 100 of the second; the third has
// no upper end.
std::optional<std::string_view> TimeBandKey(int campaignLevel) {
  if (campaignLevel < 2) return std::nullopt;
  if (campaignLevel <= kLastLevelOf50Band) return RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_50;
  if (campaignLevel <= kLastLevelOf100Band) return RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_100;
  return RemoteConfigKeys::CONFERI_MUTIL_TIME_LEVEL_200;
}

std::vector<std::pair<int, int>> Pairs(const std::vector<float>& values, size_t first) {
  std::vector<std::pair<int, int>> pairs;
  // Comparing `i + 1` with the size leaves out a last value without a partner, and gives no pairs
  // when the list is empty or `first` lies past its end.
  for (size_t i = first; i + 1 < values.size(); i += 2) {
    pairs.emplace_back(static_cast<int>(values[i]), static_cast<int>(values[i + 1]));
  }
  return pairs;
}

// Returns the first fault found, as words that follow the obstacle's mention, or an empty string
// when there is none.
std::string ExtralFault(const ExtralPlayData& entry, int perches, int kinds) {
  const auto isPerch = [perches](int perch) { return perch >= 0 && perch < perches; };
  const auto isKind = [kinds](int kind) { return kind >= 0 && kind < kinds; };
  const ExtralPositionData& at = entry.positionData;
  if (at.posType != ExtralPlayPosition::InBird) return "it is not carried by a bird";
  if (!isPerch(at.idCheckPoint)) return fmt::format("it stands on perch {}, which is not there", at.idCheckPoint);
  // It sits on its bird: an offset past the garden's half width would keep it, and what flies to it, out of reach.
  constexpr float kFurthestOffset = 16;
  // A NaN fails this comparison, so it is refused along with offsets that are too far.
  const auto isNear = [](float value) { return std::abs(value) <= kFurthestOffset; };
  if (!isNear(at.localPosition.x) || !isNear(at.localPosition.y) || !isNear(at.localPosition.z)) {
    return "it stands away from its bird";
  }
  const std::vector<float>& values = entry.extralValues;
  // The values that name other birds: each pair a perch and a kind.
  size_t firstPair = 0;
  // One pair. The egg needs its skin after the pair and the stand a value before it, hence 3 for
  // both.
  size_t leastValues = 2;
  switch (entry.type) {
    case ExtralPlayType::Boom:
      // Written as a negated comparison so that a NaN is refused too. A bomb names no other birds,
      // so it skips the pair checks below.
      if (values.empty() || !(values.front() > 0)) return "its bomb has no moves to count";
      return {};
    case ExtralPlayType::LockBird: break;
    case ExtralPlayType::EggLock:
      leastValues = 3;
      // The size is tested here because the check against `leastValues` comes only after the
      // switch; a shorter list is refused there.
      if (values.size() >= 3 && !(values[2] >= 0 && values[2] < kEggSkins))
        return fmt::format("its egg has no skin {}", values[2]);
      break;
    case ExtralPlayType::SleepBird:
    case ExtralPlayType::Rope: break;
    case ExtralPlayType::LockStand:
      firstPair = 1;
      leastValues = 3;
      break;
    default: return fmt::format("it is of no known type ({})", static_cast<int>(entry.type));
  }
  if (values.size() < leastValues) return fmt::format("it has {} values, and needs {}", values.size(), leastValues);
  const std::vector<std::pair<int, int>> pairs = Pairs(values, firstPair);
  for (const auto& [perch, kind] : pairs) {
    if (!isPerch(perch)) return fmt::format("it names perch {}, which is not there", perch);
    if (!isKind(kind)) return fmt::format("it names a bird of kind {}, which is not there", kind);
  }
  if (entry.type == ExtralPlayType::LockStand) {
    if (std::ssize(pairs) > kMostStandKeys)
      return fmt::format("its stand has {} keys, and takes at most {}", pairs.size(), kMostStandKeys);
    // The held bird cannot leave in the pair that would free it.
    if (std::ranges::any_of(pairs, [&at](const auto& pair) { return pair.first == at.idCheckPoint; }))
      return fmt::format("a key of its stand hangs on the bird it holds, at perch {}", at.idCheckPoint);
  }
  return {};
}

}  // namespace bird_rules
}  // namespace pelmora
