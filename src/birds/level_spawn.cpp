// How a bird level is built from its file: which bird lands on which perch, which goal birds start hidden, and how
// the garden is filled and evened out so that every bird can leave in a pair.
#include <set>

#include "birds/bird_base.h"
#include "birds/level.h"
#include "birds/level_checker.h"
#include "birds/map.h"
#include "board/board_owner.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "engine/core/log.h"
#include "engine/graphics/canvas_group.h"
#include "engine/scene/scenes.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/helper_lists.h"
#include "foundation/util/keys/scene_name.h"
#include "services/analytics/analytics_controller.h"
#include "services/config/remote_config_controller.h"
#include "services/segments/skill_user_data.h"
#include "services/skill/skill_user_controller.h"
#include "shell/game_controller.h"

namespace pelmora {
namespace {

// The wait before the black panel starts to fade. The level's text is read and parsed before it.
constexpr float kCoverWait = 0.2f;
constexpr float kFadeTime = 0.3f;
// Each bird placed flies in this much later than the one before, so the eleventh after a reset of
// the delay waits 0.2.
constexpr float kDelayStep = 0.02f;
// Campaign levels up to and including this one start with the flock locked.
constexpr int kFlockLockedUpTo = 1;

GamePlayController& Play() { return *GamePlayController::Instance(); }

// The state of one build, which lives only while it runs.
class Spawner {
 public:
  // The members config and specialBirds refer into the level, so the build writes straight to it.
  // The level's levelConfig must be filled and its map made before Run.
  explicit Spawner(Level& level) : level(level), config(level.levelConfig), specialBirds(level.specialBirds) {}

  // An empty text when the level was built; else why it could not be.
  std::string Run();

 private:
  std::string CheckEntries() const;
  // Leaves out, with a log line, each obstacle that names what the garden does not have, before any bird is bound.
  void DropBadExtrals();
  bool IsGoalKind(int kind) const { return goalKinds.contains(kind); }
  // The perch at the cursor, which the list's last stands in for once it has passed the end.
  Ref<CheckPointTran> TakeNextPerch();
  void PruneAndShuffle();
  Ref<BirdBase> PlaceNext(int kind);
  void TakeFiller(int kind);
  void FillerPass(bool wantsSpecial);
  void Cover();
  void TopUp();
  void EvenOut();

  Level& level;
  LevelConfig& config;
  std::set<int> goalKinds;
  // For each goal kind, how many of its birds Cover is to hide.
  KindTable<int> coverCounts;
  // Two for each goal bird to be hidden, counted down as TakeFiller makes them.
  int coverBirdsNeeded = 0;
  int placedCount = 0;
  // The kinds that are no goal, in the file's order; TopUp draws from them.
  std::vector<int> fillerKinds;
  // Fillers that may still be taken, covers included. What the two passes leave goes to TopUp.
  int fillerBudget = 0;
  // Birds at special points come first in each list, so Cover hides those before the others.
  KindTable<std::vector<Ref<BirdBase>>> goalBirds;
  KindTable<std::vector<Ref<BirdBase>>>& specialBirds;
  // Made, but on no perch and not in birdsInLevel until Cover seats them or destroys them.
  std::vector<Ref<BirdBase>> coverBirds;
  size_t cursor = 0;
  float delay = 0;
};

// Runs before any bird exists, so a refusal leaves nothing half built. Later steps look up kinds
// and slots without testing them again.
std::string Spawner::CheckEntries() const {
  const int kinds = static_cast<int>(level.BirdKinds());
  const int perches = static_cast<int>(level.map->checkPoints.size());
  const auto isKind = [kinds](int kind) { return kind >= 0 && kind < kinds; };
  // A count past what a garden can hold would take the spawn for ever; the validator holds the files to the same.
  constexpr int kMostBirds = 300;
  int birds = 0;
  for (const BirdLevelData& entry : config.birdLevelData) {
    if (!isKind(entry.idBird)) return fmt::format("it has no bird of kind {}", entry.idBird);
    if (entry.total < 0 || entry.total > kMostBirds) {
      return fmt::format("it asks for {} birds of kind {}", entry.total, entry.idBird);
    }
    // Each total is held to 300 before it is added, so a single huge number cannot overflow the
    // sum.
    birds += entry.total;
  }
  if (birds > kMostBirds) return fmt::format("it asks for {} birds, more than a garden holds", birds);
  std::set<int> held;
  for (const CheckPointConfig& point : config.specialPoints) {
    if (!isKind(point.idBird)) return fmt::format("it has no bird of kind {}", point.idBird);
    if (point.idSlot < 0 || point.idSlot >= perches) return fmt::format("the garden has no perch {}", point.idSlot);
    if (!held.insert(point.idSlot).second) return fmt::format("it puts two birds on perch {}", point.idSlot);
  }
  std::set<int> seen;
  for (const RequriemntData& goal : config.requirements) {
    if (!isKind(goal.idBird)) return fmt::format("it has no bird of kind {}", goal.idBird);
    // Zero is refused because Build takes the icon of each goal from a bird of that kind, so there
    // must be one.
    if (goal.numRequire < 1 || goal.numRequire > kMostBirds) {
      return fmt::format("its goal of kind {} asks for {} birds", goal.idBird, goal.numRequire);
    }
    // A second goal of the same kind would replace the first one's requirement and cover count,
    // while both added to placedCount and coverBirdsNeeded.
    if (!seen.insert(goal.idBird).second) return fmt::format("it names the goal of kind {} twice", goal.idBird);
  }
  return {};
}

void Spawner::DropBadExtrals() {
  const int kinds = static_cast<int>(level.BirdKinds());
  const int perches = static_cast<int>(level.map->checkPoints.size());
  int index = 0;
  // The index is captured by reference because the algorithm may copy the predicate. It counts the
  // entries left out too, so the log gives the position in the file.
  std::erase_if(config.extralsConfig, [&](const ExtralPlayData& entry) {
    const std::string fault = bird_rules::ExtralFault(entry, perches, kinds);
    if (!fault.empty())
      Log::Warning("Obstacle {} of level {} is left out: {}", index, UseProfile::CurrentLevelPlay(), fault);
    ++index;
    return !fault.empty();
  });
  // Set again, since the list may have become empty.
  level.isHasExtral = !config.extralsConfig.empty();
}

// Special points go first because their perches are fixed; goals and fillers then share the
// shuffled rest. Cover must precede TopUp, which counts birdsInLevel, and EvenOut must be last,
// when no other step changes a count.
std::string Spawner::Run() {
  if (std::string fault = CheckEntries(); !fault.empty()) return fault;
  DropBadExtrals();
  const SkillUserData skill = GameController::ThisRun().skillUserController->GetCurrentSkillData();
  // A copy, because pruning erases from it while the map keeps its full list.
  level.checkPoints = level.map->checkPoints;

  const float coverShare = std::clamp(config.percentRequirementCover * skill.coPercentCover, 0.0f, 1.0f);
  for (RequriemntData& goal : config.requirements) {
    // Stores the goal's address, so config.requirements must not be resized while the level uses
    // it.
    level.requirements[goal.idBird] = &goal;
    goalKinds.insert(goal.idBird);
    coverCounts[goal.idBird] = bird_rules::CoverCount(coverShare, goal.numRequire);
    coverBirdsNeeded += 2 * coverCounts[goal.idBird];
    placedCount += goal.numRequire;
  }
  placedCount += static_cast<int>(config.specialPoints.size());
  int fillerTotal = 0;
  for (const BirdLevelData& entry : config.birdLevelData) {
    if (IsGoalKind(entry.idBird)) continue;
    fillerTotal += entry.total;
    fillerKinds.push_back(entry.idBird);
  }
  const int extra = bird_rules::ExtraBirds(skill.coNumber, fillerTotal);
  // With a cap of 100, 80 placed and 30 extra, this is min(100, 110) - 80 = 20. It is negative
  // when placedCount alone is past the cap, and then no filler is taken.
  fillerBudget = std::min(level.map->maxNumCheckPoint, placedCount + extra) - placedCount;

  for (const CheckPointConfig& point : config.specialPoints) {
    const Ref<CheckPointTran> perch = level.map->FindById(point.idSlot);
    const Ref<BirdBase> bird = level.SpawnBird(point.idBird, *perch, true, 0);
    if (IsGoalKind(point.idBird)) goalBirds[point.idBird].push_back(bird);
    specialBirds[point.idBird].push_back(bird);
  }
  PruneAndShuffle();
  for (const RequriemntData& goal : config.requirements) {
    // Goal birds at special points count towards the goal: one that asks for 6 and has 2 there
    // places 4 more.
    const int have = goalBirds.Find(goal.idBird) ? static_cast<int>(goalBirds[goal.idBird].size()) : 0;
    for (int i = have; i < goal.numRequire; ++i) {
      const Ref<BirdBase> bird = PlaceNext(goal.idBird);
      if (!bird) return "the garden has too few perches for its goals";
      goalBirds[goal.idBird].push_back(bird);
    }
  }
  PruneAndShuffle();
  // Kinds that stand at special points draw on the budget first and so supply the first covers.
  // The shuffle of coverBirds below mixes the kinds again.
  FillerPass(true);
  PruneAndShuffle();
  FillerPass(false);
  // Covers fly in from zero again, alongside the first birds instead of after the last.
  delay = 0;
  Helper::DisruptiveList(coverBirds);
  Cover();
  TopUp();
  EvenOut();
  // Build reads the front of each goal kind's list, which must therefore hold a bird.
  for (const RequriemntData& goal : config.requirements) {
    const auto* const birds = level.birdsInLevel.Find(goal.idBird);
    if (!birds || birds->empty()) return fmt::format("no bird of its goal kind {} found a perch", goal.idBird);
  }
  if (level.numBirdInLevel == 0) return "it places no bird";
  return {};
}

Ref<CheckPointTran> Spawner::TakeNextPerch() {
  if (level.checkPoints.empty()) return nullptr;
  // With 5 perches and the cursor at 7, the index is 4.
  const size_t index = std::min(cursor, level.checkPoints.size() - 1);
  ++cursor;
  return level.checkPoints[index];
}

// Has to follow a group of placements: it drops the perches taken since the last call, and puts
// the cursor back to the start of the new order.
void Spawner::PruneAndShuffle() {
  std::erase_if(level.checkPoints,
                [](const Ref<CheckPointTran>& perch) { return !perch->IsEmpty() || perch->IsOutScreen(); });
  Helper::DisruptiveList(level.checkPoints);
  cursor = 0;
}

// Null only when pruning left no perch at all; the delay then stays as it was. Run fails the level
// if that happens to a goal bird, while the other callers go on without the bird.
Ref<BirdBase> Spawner::PlaceNext(int kind) {
  const Ref<CheckPointTran> perch = TakeNextPerch();
  if (!perch) return nullptr;
  const Ref<BirdBase> bird = level.SpawnBird(kind, *perch, true, delay);
  delay += kDelayStep;
  return bird;
}

// The first fillers become covers. With 4 needed, the first four are only made and kept, and the
// fifth is seated at once.
void Spawner::TakeFiller(int kind) {
  if (coverBirdsNeeded <= 0) {
    PlaceNext(kind);
    return;
  }
  BirdBase& bird = Template::At(level.BirdTemplate(kind)).Make<BirdBase>(&level.BirdParent());
  bird.GetNode().SetActive(true);
  coverBirds.push_back(bird);
  --coverBirdsNeeded;
}

void Spawner::FillerPass(bool wantsSpecial) {
  for (const BirdLevelData& entry : config.birdLevelData) {
    if (fillerBudget < 1) return;
    // A filler kind passes this test in just one of the two calls, because taking fillers changes
    // neither table.
    if (goalBirds.Contains(entry.idBird) || specialBirds.Contains(entry.idBird) != wantsSpecial) continue;
    for (int i = 0; i < entry.total && fillerBudget > 0; ++i) {
      TakeFiller(entry.idBird);
      // A cover costs as much of the budget as a seated filler.
      --fillerBudget;
    }
  }
}

// Uses coverBirds from the front, with m as the number spent. They can run out, so the order of
// kinds decides who is covered: goal kinds with a special point first, then the other goals as the
// file lists them.
void Spawner::Cover() {
  size_t m = 0;
  std::vector<int> order;
  for (const auto& [kind, birds] : specialBirds) {
    if (goalBirds.Contains(kind)) order.push_back(kind);
  }
  for (const RequriemntData& goal : config.requirements) {
    if (std::ranges::find(order, goal.idBird) == order.end()) order.push_back(goal.idBird);
  }
  for (const int kind : order) {
    const auto& birds = goalBirds[kind];
    const int count = std::min(coverCounts[kind], static_cast<int>(birds.size()));
    for (int i = 0; i < count; ++i) {
      BirdBase& hidden = *birds[i];
      hidden.isBirdHasCover = true;
      hidden.isBirdInCover = true;
      ++level.totalBirdInCover;
      // With the cover birds used up, the kind's first bird still counts as hidden, the rest of it not.
      if (m >= coverBirds.size()) break;
      size_t placed = 0;
      for (const Ref<CheckPointTran>& perch : hidden.checkPointIn->checkPointsCover) {
        if (m + placed >= coverBirds.size()) break;
        // A cover perch that another group already holds is passed over.
        if (!perch->IsEmpty()) continue;
        BirdBase& cover = *coverBirds[m + placed];
        level.SetUpSpawnBird(cover, *perch, true, delay);
        cover.isBirdHasCover = true;
        delay += kDelayStep;
        ++placed;
      }
      // Moves on by the birds really seated. If one of two cover perches is held, the second cover
      // goes to the next hidden bird.
      m += placed;
    }
  }
  // Those that found no perch would stand unseen and out of play.
  for (size_t i = m; i < coverBirds.size(); ++i) coverBirds[i]->GetNode().Destroy();
  coverBirds.clear();
}

// Spends the rest of the budget in rounds of three birds of one kind. A rest of 7 steps up to 9,
// which is odd, so nothing is added. PerchedBirds does the same sum and has to follow a change
// here.
void Spawner::TopUp() {
  if (fillerBudget < 1) return;
  int count = 0;
  for (const auto& [kind, birds] : level.birdsInLevel) count += static_cast<int>(birds.size());
  const int most = level.map->maxNumCheckPoint;
  int n = bird_rules::Step3(fillerBudget, true);
  // With most at 150, count at 148 and a rest of 3, the step to 6 is too many: n becomes 2, p is
  // 3, and 151 is past the cap, so n ends as 1 and no bird is added.
  if (most < n + count) {
    n = most - count;
    if (n >= 2) {
      const int p = bird_rules::Step3(n, true);
      n = p + count > most ? p - 2 : p;
    }
  }
  if (n % 2 != 0 || n < 1 || fillerKinds.empty()) return;
  for (int r = 0; r < n / 2; ++r) {
    const int kind = fillerKinds[std::min(static_cast<size_t>(r), fillerKinds.size() - 1)];
    for (int i = 0; i < 3; ++i) PlaceNext(kind);
  }
}

// The sizes are copied first because PlaceNext adds to birdsInLevel, which must not change under
// the loop. A kind with 7 birds gets an eighth, and no other kind's count is touched.
void Spawner::EvenOut() {
  std::vector<std::pair<int, size_t>> snapshot;
  for (const auto& [kind, birds] : level.birdsInLevel) snapshot.emplace_back(kind, birds.size());
  for (const auto& [kind, size] : snapshot) {
    if (size % 2 != 0) PlaceNext(kind);
  }
}

}  // namespace

Routine Level::SpawnLevel() {
  birdsInLevel.Clear();
  birdsHasExtral.Clear();
  specialBirds.Clear();
  // Holds addresses inside levelConfig.requirements, so it is emptied before levelConfig is
  // replaced.
  requirements.Clear();
  // Text from Createlevel2, when there is one, takes the place of the level's own file.
  const std::optional<std::string> text =
      Createlevel2::JsonLevel() ? Createlevel2::JsonLevel() : LevelConfig::ReadText(UseProfile::CurrentLevelPlay());
  std::string fault;
  std::optional<LevelConfig> record = text ? LevelConfig::Parse(*text, &fault) : std::nullopt;
  if (record) {
    levelConfig = std::move(*record);
    isHasExtral = !levelConfig.extralsConfig.empty();
  }
  co_await Seconds(kCoverWait);

  // Comes before the refusals below, so the panel starts to lift for a level that cannot be played
  // as well.
  if (garden.panelBlack) {
    const Ref<CanvasGroup> cover = garden.panelBlack;
    // The panel may be gone before the tween ends, so the callbacks hold a Ref and test it.
    Tweens::Value(*this, cover->Alpha(), 0, kFadeTime, [cover](float alpha) {
      if (cover) cover->SetAlpha(alpha);
    }).Then({this, [cover] {
               if (cover) cover->SetActive(false);
             }});
  }
  if (!text) {
    RefuseLevel(fmt::format("its file {} cannot be read", LevelConfig::ResourceName(UseProfile::CurrentLevelPlay())));
    co_return;
  }
  if (!record) {
    RefuseLevel(fmt::format("its file is not a level record: {}", fault));
    co_return;
  }
  // Build has reported its own reason by then. The goal display, the time warning and the logged
  // start follow only for a level that was built.
  if (!Build()) co_return;
  StartRoutine(Play().gameScene->ShowRequirement());
  waringTimePlayRoutine = StartRoutine(WaringTime());
  AnalyticsController::LogStartLevel(UseProfile::CurrentLevelPlay(), UnlockCondition::Normal);
}

// Each failure calls RefuseLevel before it returns false, so the caller reports nothing. The map
// is made before the Spawner runs, which takes its perches from it.
bool Level::Build() {
  GamePlayController& play = Play();
  owner->ShowMode(levelConfig.idHardMode);
  const std::string mapName = fmt::format("Maps/Map_{}", levelConfig.idMap);
  if (!Template::Exists(mapName)) {
    RefuseLevel(fmt::format("there is no garden {}", mapName));
    return false;
  }
  map = Template::At(mapName).Make<Map>(garden.parentMap.Get());
  map->Init(!isHasExtral);
  const auto [topLeft, topRight, botLeft, botRight] = ScreenCorners();
  map->InitState(topLeft, topRight, botLeft, botRight);
  if (map->checkPoints.empty()) {
    RefuseLevel("its garden has no perch");
    return false;
  }

  // The stars are shares of this time, so a level without any cannot be judged.
  if (levelConfig.timePlay <= 0) {
    RefuseLevel(fmt::format("it gives {} seconds", levelConfig.timePlay));
    return false;
  }
  timePlayRequire = static_cast<float>(levelConfig.timePlay);
  // Level 1 has no key and keeps the file's time. Elsewhere 120 seconds with a multiplier of 1.5
  // become 180, and the display is given the scaled time.
  if (const std::optional<std::string_view> band = bird_rules::TimeBandKey(UseProfile::CurrentLevel())) {
    timePlayRequire *= RemoteConfigController::GetFloatConfig(*band, 1);
  }
  play.gameScene->ShowTimePlayGame(timePlayRequire);

  if (const std::string fault = Spawner(*this).Run(); !fault.empty()) {
    RefuseLevel(fault);
    return false;
  }
  for (const RequriemntData& goal : levelConfig.requirements) {
    play.gameScene->SpawnRequirement(goal.idBird, Sprite(birdsInLevel[goal.idBird].front()->icon), goal.numRequire);
  }
  if (UseProfile::CurrentLevel() <= kFlockLockedUpTo && map->flockController) map->flockController->isLockFlock = true;
  return true;
}

// The player is taken home, and keeps the life that the level would have cost.
void Level::RefuseLevel(const std::string& reason) {
  Log::Error("Level {} cannot be played as a bird level: {}", UseProfile::CurrentLevelPlay(), reason);
  // Walks a copy, because destroying a bird can change the parent's list of children during the
  // loop.
  for (Node* bird : std::vector<Node*>(garden.birdParent->Children())) bird->Destroy();
  // The tables still refer to the birds just destroyed.
  birdsInLevel.Clear();
  specialBirds.Clear();
  Scenes::Load(SceneName::HOME_SCENE);
}

Ref<BirdBase> Level::SpawnBird(int idBird, CheckPointTran& checkPoint, bool isFlyIn, float delayTimeFlyOut) {
  BirdBase& bird = Template::At(BirdTemplate(idBird)).Make<BirdBase>(garden.birdParent.Get());
  SetUpSpawnBird(bird, checkPoint, isFlyIn, delayTimeFlyOut);
  return bird;
}

// Kept apart from SpawnBird because Cover seats birds that were made earlier. Perch and bird are
// linked both ways before Init starts the flight.
void Level::SetUpSpawnBird(BirdBase& bird, CheckPointTran& checkPoint, bool isFlyIn, float delayTimeFlyOut) {
  bird.GetNode().SetName(std::to_string(nextBirdIndex++)).SetActive(true);
  checkPoint.birdOn = bird;
  bird.checkPointIn = checkPoint;
  bird.ChangeLayer(checkPoint.indexLayer, bird_layer::kBird);
  // The bird may be destroyed before it lands, as when the level is refused, hence the Ref and its
  // test.
  const Action landed{this, [this, birdRef = Ref<BirdBase>(bird)] {
                        if (birdRef) birdRef->GetNode().SetParent(garden.birdParent.Get());
                      }};
  bird.Init(checkPoint.StartPoint(), checkPoint.MiddlePoint(), checkPoint.StandPoint(), landed, isFlyIn,
            delayTimeFlyOut);
  // Filed under the bird's own id, while goals are looked up by the file's kind, so a template's
  // id has to equal the kind it is made for.
  birdsInLevel[bird.id].push_back(bird);
  ++numBirdInLevel;
}

}  // namespace pelmora
