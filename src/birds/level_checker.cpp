/*
 * Tests a parsed bird level against rules on its map, obstacles, bird counts, goals and cover, and
 * gathers a line of text per finding instead of stopping at the first. Obstacles are examined
 * first, in file order, and those that lock a bird share registries of what is already taken. The
 * counts by kind come next, because the goal check reads them, and the cover check runs last. The
 * static methods at the end parse level texts and log the lines, or hand a text to the gameplay
 * scene.
 */
#include "birds/level_checker.h"

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "foundation/util/keys/scene_name.h"

namespace pelmora {
namespace {

// A total of exactly 300 passes; 301 gives a line.
constexpr int kMostBirds = 300;

using BirdSlot = std::pair<int, int>;  // Kind, perch.

// What the locking obstacles met so far hold, each entry with the type that claimed it first, so
// that a later clash can name that type. Only LockBird, EggLock and LockStand enter here; bombs,
// sleepers and ropes do not.
struct Registries {
  std::map<BirdSlot, ExtralPlayType> birdSlots;
  // Keyed by perch alone, so it also catches two different birds locked at one perch: kinds 3 and
  // 5 at perch 7 are separate bird slots but clash here.
  std::map<int, ExtralPlayType> perches;
};

// The texts of the three obstacles that lock a bird and name the birds that free it.
struct LockTexts {
  // `keyNotSpecial` is said once for an obstacle, while `keyInLock` and `keySameKind` are said for
  // each key they fit.
  std::string_view inMode, samePerch, carrierNotSpecial, keyNotSpecial, keyInLock, keySameKind;
};

// Serves one level and one call of Run: the counts and lines only grow, so a second run would add
// every bird again.
class Checker {
 public:
  Checker(const LevelConfig& config, int level) : config(config), level(level) {}

  std::vector<std::string> Run() {
    if (config.idMap != 1 && config.idMap != 2) Say(fmt::format("Level {} Lỗi ID Map", level));
    for (const ExtralPlayData& extral : config.extralsConfig) CheckExtral(extral);
    // Must come before CheckGoals, which compares each goal with the counts filled here.
    CheckCounts();
    // CheckCover adds up the need of each goal entry, so a kind listed twice would be counted
    // twice; the run ends here with the lines found so far.
    if (!CheckGoals()) return lines;
    CheckCover();
    return lines;
  }

 private:
  void Say(std::string line) { lines.push_back(std::move(line)); }
  // The number is joined straight onto the text, so each text passed in carries its own trailing
  // space, as in "Level ".
  std::string WithLevel(std::string_view text) const { return fmt::format("{}{}", text, level); }
  std::string Named(std::string_view text, BirdSlot bird) const {
    return fmt::format("{} ID chim {} ID Check Point {} Level {}", text, bird.first, bird.second, level);
  }

  // Kind and perch must both match one point: a special bird of kind 4 at perch 2 does not vouch
  // for kind 4 at perch 5.
  bool IsSpecial(BirdSlot bird) const {
    return std::ranges::any_of(config.specialPoints, [bird](const CheckPointConfig& point) {
      return point.idBird == bird.first && point.idSlot == bird.second;
    });
  }

  // Already in (kind, perch) order, so unlike the listed pairs it must not go through Flip.
  static BirdSlot CarrierOf(const ExtralPlayData& extral) {
    return {extral.positionData.idBird, extral.positionData.idCheckPoint};
  }

  // Rules a to c of the obstacles that lock their carrier.
  void Register(const ExtralPlayData& extral, std::string_view inMode, std::string_view samePerch,
                std::string_view carrierNotSpecial) {
    const BirdSlot carrier = CarrierOf(extral);
    if (const auto found = registries.birdSlots.find(carrier); found != registries.birdSlots.end()) {
      Say(fmt::format("{}{} Level {}", inMode, EnumName(found->second), level));
    } else {
      // Written only when the slot is free, so a third obstacle on the same bird is still compared
      // with the first.
      registries.birdSlots[carrier] = extral.type;
    }
    // Tested apart from the bird slot, so a second lock on the very same bird gives both lines.
    if (const auto found = registries.perches.find(carrier.second); found != registries.perches.end()) {
      Say(fmt::format("{}{} Level {}", samePerch, EnumName(found->second), level));
    } else {
      registries.perches[carrier.second] = extral.type;
    }
    if (!IsSpecial(carrier)) Say(WithLevel(carrierNotSpecial));
  }

  void CheckLock(const ExtralPlayData& extral, const LockTexts& texts) {
    Register(extral, texts.inMode, texts.samePerch, texts.carrierNotSpecial);
    const BirdSlot carrier = CarrierOf(extral);
    // Reading from 0 suits the egg too: values 7, 3, 1 give the pair (7, 3), and the trailing
    // skin, having no partner, is dropped.
    const std::vector<BirdSlot> keys = bird_rules::Pairs(extral.extralValues, 0);
    // One special key is enough here, whereas CheckLockStand asks it of each key. An empty list
    // also gives this line, since none_of holds for it.
    if (std::ranges::none_of(keys, [this](BirdSlot key) { return IsSpecial(Flip(key)); })) {
      Say(WithLevel(texts.keyNotSpecial));
    }
    for (const BirdSlot pair : keys) {
      const BirdSlot key = Flip(pair);
      // A key that is the carrier itself also shares its kind, so it gets this line and the next.
      if (key == carrier) Say(WithLevel(texts.keyInLock));
      if (key.first == carrier.first) Say(WithLevel(texts.keySameKind));
    }
  }

  // The file lists (perch, kind); the registries hold (kind, perch).
  static BirdSlot Flip(BirdSlot pair) { return {pair.second, pair.first}; }

  // The carrier and its sleepers are not entered in the registries, so a bird may be both asleep
  // and locked without a line from here.
  void CheckSleep(const ExtralPlayData& extral) {
    const BirdSlot carrier = CarrierOf(extral);
    if (!IsSpecial(carrier)) Say(WithLevel("Mode Sleep: Chim cầm đồng hồ không có trong special point  Level "));
    const std::vector<BirdSlot> sleepers = bird_rules::Pairs(extral.extralValues, 0);
    for (const BirdSlot pair : sleepers) {
      if (!IsSpecial(Flip(pair))) Say(Named("Mode Sleep: Chim ngủ không có trong special point ", Flip(pair)));
    }
    for (const BirdSlot pair : sleepers) {
      if (Flip(pair) == carrier) Say(WithLevel("Mode Ngủ: Chim ngủ cầm đồng hồ  Level "));
      // `pair` is not flipped here, so its second value is the kind.
      if (pair.second == carrier.first) Say(WithLevel("Mode Ngủ: ID Chim cầm đồng hồ trùng vs id chim ngủ Level "));
    }
  }

  void CheckRope(const ExtralPlayData& extral) {
    Say(WithLevel("Mode ROPE Level "));
    const BirdSlot head = CarrierOf(extral);
    if (!IsSpecial(head)) Say(WithLevel("Mode Rope: Chim đầu nguồn không có trong special point  Level "));
    // Reports each repeat after the first: a bird tied three times gives two lines.
    std::set<BirdSlot> seen;
    for (const BirdSlot pair : bird_rules::Pairs(extral.extralValues, 0)) {
      const BirdSlot tied = Flip(pair);
      if (!seen.insert(tied).second) Say(Named("Mode Rope: Các chim buộc giống nhau ", tied));
      if (!IsSpecial(tied)) Say(Named("Mode Rope: Chim buộc không có trong special point ", tied));
      if (tied == head) Say(Named("Mode Rope: Chim buộc giống chim đầu nguồn", tied));
    }
  }

  void CheckLockStand(const ExtralPlayData& extral) {
    Register(extral, "Mode Lồng Kép: Chim trong lồng đang nằm trong mode ",
             "Mode Lồng kép: chim trong lồng bị trùng id check point vs mode ",
             "Mode Lồng Kép: Chim trong lồng không có trong special point  Level ");
    const BirdSlot carrier = CarrierOf(extral);
    // Starts at 1 because the first value belongs to no pair: values 2, 7, 3, 9, 4 give the keys
    // (7, 3) and (9, 4).
    const std::vector<BirdSlot> keys = bird_rules::Pairs(extral.extralValues, 1);
    std::set<BirdSlot> seen;
    for (const BirdSlot pair : keys) {
      const BirdSlot key = Flip(pair);
      if (!IsSpecial(key)) Say(Named("Mode Lồng kép: Chim cầm chìa không có trong special point ", key));
      if (!seen.insert(key).second) Say(Named("Mode Lồng kép: Các chim cầm chìa giống nhau ", key));
    }
    // A second pass, so that the lines on missing or repeated keys all come before those on
    // clashes with the held bird.
    for (const BirdSlot pair : keys) {
      const BirdSlot key = Flip(pair);
      if (key == carrier) Say(WithLevel("Mode Lồng kép: Chim cầm chìa khoá nằm trong lồng  Level "));
      if (key.first == carrier.first)
        Say(WithLevel("Mode Lồng kép: ID Chim cầm chìa khoá trùng ID Bird trong lồng  Level "));
    }
  }

  // Sends an obstacle to the rules of its type. There is no default case, so a type outside the
  // listed values adds no line.
  void CheckExtral(const ExtralPlayData& extral) {
    switch (extral.type) {
      case ExtralPlayType::Boom:
        if (!IsSpecial(CarrierOf(extral)))
          Say(WithLevel("Mode Boom: Chim cầm boom không có trong special point  Level "));
        return;
      case ExtralPlayType::LockBird:
        return CheckLock(extral, {"Mode Lồng: Chim trong lồng đang nằm trong mode ",
                                  "Mode Lồng: chim trong lồng bị trùng id check point vs mode ",
                                  "Mode Lồng: Chim trong lồng không có trong special point  Level ",
                                  "Mode Lồng: Chim cầm chìa khoá không có trong special point  Level ",
                                  "Mode Lồng: Chim cầm chìa khoá nằm trong lồng  Level ",
                                  "Mode Lồng: ID Chim cầm chìa khoá trùng vs ID Bird nằm trong lồng  Level "});
      case ExtralPlayType::EggLock:
        return CheckLock(extral, {"Mode Trứng: Chim trong trứng đang nằm trong mode ",
                                  "Mode Trứng: chim trong lồng bị trùng id check point vs mode ",
                                  "Mode Trứng: Chim trong trứng không có trong special point  Level ",
                                  "Mode Trứng: Chim cầm búa khoá không có trong special point  Level ",
                                  "Mode Trứng: Chim cầm búa nằm trong trứng  Level ",
                                  "Mode Trứng: ID Chim cầm búa trùng vs id chim trong trứng Level "});
      case ExtralPlayType::SleepBird: return CheckSleep(extral);
      case ExtralPlayType::Rope: return CheckRope(extral);
      case ExtralPlayType::LockStand: return CheckLockStand(extral);
      case ExtralPlayType::None: return;
    }
  }

  void CheckCounts() {
    // A special bird counts as one, on top of the fillers of its kind: two special points and a
    // total of 6 make 8.
    for (const CheckPointConfig& point : config.specialPoints) Count(point.idBird, 1);
    for (const BirdLevelData& entry : config.birdLevelData) Count(entry.idBird, entry.total);
    int sum = 0;
    for (const auto& [kind, count] : counts) {
      // Birds leave the level in pairs, so an odd count would leave one without a partner.
      if (count % 2 != 0) Say(fmt::format("Chim ID {} Ko chia hết cho 2 Level {}", kind, level));
      sum += count;
    }
    if (sum > kMostBirds) Say(WithLevel("Số chim vượt quá 300 Level "));
  }

  // Adds to the kind's entry or appends a new one. The vector keeps the order of first meeting,
  // which sets the order of the odd-count lines.
  void Count(int kind, int amount) {
    const auto found = std::ranges::find(counts, kind, &std::pair<int, int>::first);
    if (found == counts.end()) {
      counts.emplace_back(kind, amount);
    } else {
      found->second += amount;
    }
  }

  // False at a goal kind listed twice, which ends the check.
  bool CheckGoals() {
    std::set<int> goalKinds;
    for (const RequriemntData& goal : config.requirements) {
      const auto found = std::ranges::find(counts, goal.idBird, &std::pair<int, int>::first);
      if (found == counts.end()) {
        Say(fmt::format("Bird Yêu cầu không có trong level. ID Bird lỗi: {} Level {}", goal.idBird, level));
      } else if (found->second != goal.numRequire) {
        Say(fmt::format("Số lượng Bird {} ({}) Không giống số lượng của Yêu cầu ({}) Level {}", goal.idBird,
                        found->second, goal.numRequire, level));
      }
    }
    // A separate pass, so that each goal is compared with the counts before a repeated kind ends
    // the run.
    for (const RequriemntData& goal : config.requirements) {
      if (!goalKinds.insert(goal.idBird).second) return false;
    }
    return true;
  }

  void CheckCover() {
    int needed = 0;
    std::set<int> goalKinds;
    for (const RequriemntData& goal : config.requirements) {
      // Each covered goal bird needs two fillers: a share of 0.5 of 6 birds covers 3 and adds 6 to
      // the need.
      needed += 2 * bird_rules::CoverCount(config.percentRequirementCover, goal.numRequire);
      goalKinds.insert(goal.idBird);
    }
    int filler = 0;
    for (const BirdLevelData& entry : config.birdLevelData) {
      // Only the file's totals for kinds that are no goal count as filler; special birds are left
      // out, whatever their kind.
      if (!goalKinds.contains(entry.idBird)) filler += entry.total;
    }
    if (filler < needed) Say(WithLevel("Tổng số Bird rác ko đủ số lượng để che Bird yêu cầu Level "));
  }

  // A reference, so the config must outlive the checker; CheckLevelHandle ensures it by running a
  // temporary one within a single expression.
  const LevelConfig& config;
  const int level;
  Registries registries;
  // In the order first met.
  std::vector<std::pair<int, int>> counts;
  std::vector<std::string> lines;
};

}  // namespace

std::vector<std::string> Createlevel2::CheckLevelHandle(const LevelConfig& levelConfig, int level) {
  return Checker(levelConfig, level).Run();
}

// The text is stored before the scene loads, so that it is in place when the level is built. It is
// not parsed or checked here.
void Createlevel2::Go(std::string text) {
  JsonLevel() = std::move(text);
  Scenes::Load(SceneName::GAME_PLAY);
}

// True means only that the text was parsed; broken rules are logged and still return true.
bool Createlevel2::CheckLevel(std::string_view text) {
  const std::optional<LevelConfig> config = LevelConfig::Parse(text);
  if (!config) return false;
  for (const std::string& line : CheckLevelHandle(*config, 0)) Log::Error("{}", line);
  return true;
}

// Reads the LevelsJson set directly, whichever set ResourceName would pick. A missing file is
// skipped before its header, while one that cannot be parsed leaves a header with no lines under
// it.
void Createlevel2::TestAllLevel(int maxLevel) {
  for (int level = 1; level <= maxLevel; ++level) {
    const std::optional<std::string> text = Assets::ReadText(fmt::format("levels/LevelsJson/Level{}.json", level));
    if (!text) continue;
    Log::Error("============ Check Level: {}", level);
    const std::optional<LevelConfig> config = LevelConfig::Parse(*text);
    if (!config) continue;
    for (const std::string& line : CheckLevelHandle(*config, level)) Log::Error("{}", line);
  }
}

}  // namespace pelmora
