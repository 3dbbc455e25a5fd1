#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birds/level_config.h"
#include "board/level_clock.h"
#include "board/level_in_play.h"
#include "engine/scene/template.h"
#include "engine/system/run_records.h"
#include "engine/time/routine.h"
#include "foundation/profile/reward_random.h"

namespace pelmora {

class BirdBase;
class BoardOwner;
class CanvasGroup;
class CheckPointTran;
class ExtralPlayController;
class Map;
class ReturnController;
class SlotController;

// A table by kind that enumerates its kinds in the order they were first added, as the boosters and the fly-out
// expect.
template <class T>
class KindTable {
 public:
  T& operator[](int kind) {
    const auto found = std::ranges::find(entries, kind, &Entry::first);
    if (found != entries.end()) return found->second;
    return entries.emplace_back(kind, T()).second;
  }
  T* Find(int kind) {
    const auto found = std::ranges::find(entries, kind, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
  }
  const T* Find(int kind) const {
    const auto found = std::ranges::find(entries, kind, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
  }
  bool Contains(int kind) const { return Find(kind) != nullptr; }
  void Clear() { entries.clear(); }
  size_t Size() const { return entries.size(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  using Entry = std::pair<int, T>;
  std::vector<Entry> entries;
};

// The controller of a bird-pair level: it builds the level from its file, counts birds into and out of the house
// against the goals, merges pairs, and wins, loses, pauses and revives the level. The gameplay scene always holds one;
// while tiles are played it has no garden, and only its clock runs. With the bird line on, it is the level in play.
class Level : public LevelInPlay {
 public:
  // What a bird level is built in. The tile road leaves it empty.
  struct Garden {
    Ref<Node> birdParent;
    Ref<Node> parentMap;
    Ref<CanvasGroup> panelBlack;
    std::vector<Ref<Node>> fxWinsPre;
    // Bird kind N is made by the template at index N.
    std::vector<std::string> birdsTemplate;
    // Where a pair's points rise: above the lessons' notes, beneath the popups.
    Ref<Node> floatParent;
    // The screen's corners, inset; the garden lies within them.
    std::function<std::array<Vec2, 4>()> screenCorners;
  };

  Level(Link<SlotController> slotController, float timePlayRequire)
      : slotController(slotController), timePlayRequire(timePlayRequire) {
    ThisRun().instance = this;
  }

  // The one of the gameplay scene; none in any other.
  static Ref<Level> Instance();

  void SetGarden(Garden value) { garden = std::move(value); }
  bool HasGarden() const { return garden.birdParent.Get() != nullptr; }

  // Builds the level; play begins when its last bird has landed.
  virtual void Init();
  virtual void Win();
  virtual void WinHandleStart();
  virtual void Lose(int type, bool isLoseExtral);
  void Revive(bool isAddTime, bool isResetSlot, bool isReviveLoseExtral, bool isUseElectric, int numElectricUse);
  virtual void SpawnExtral();

  // As the level in play.
  void Start() override { Init(); }
  void PauseLevel(bool isPause) override;
  // A bird level is lost only to an obstacle, and its clock never ends it: the revive clears the house and the
  // obstacle, and adds no time.
  void Revive() override { Revive(false, true, true, false, 0); }
  void SendBack() override;
  int HammerReward() const override { return levelConfig.idHardMode + 1; }
  int CoinReward() const override { return 0; }
  int IdHardMode() const override { return levelConfig.idHardMode; }
  int StarWin() const override { return starWin; }
  std::vector<RewardRandom> ItemsMissed() const override;

  // Goals.
  void CheckRequiremntTicked(int idBird);
  void ReturnRequiremnt(int idBird);
  void CheckMatch2Bird();
  void Match2Bird(BirdBase& b1, BirdBase& b2);
  void CheckAllRequiremnt();
  bool IsWin() const;
  // Ends the level when every goal is met; waits while the level is lost.
  void CheckPassLevel();
  float GetPercentRequirementFound() const;

  // Birds and perches.
  void CheckAllBirdReady();
  void SetCheckPoint(CheckPointTran& checkPoint, BirdBase& bird);
  void AddBirdHasExtral(int idBird, BirdBase& bird);
  void RemoveBirdHasExtral(int idBird, const BirdBase& bird);
  Ref<BirdBase> GetBirdNoneExtral(int idBird) const;
  Ref<BirdBase> SpawnBird(int idBird, CheckPointTran& checkPoint, bool isFlyIn, float delayTimeFlyOut);
  void SetUpSpawnBird(BirdBase& bird, CheckPointTran& checkPoint, bool isFlyIn, float delayTimeFlyOut);
  // Logs the birds that the file asks for and those placed.
  void DebugTotalBird();
  // The win and lose boxes call this as they leave a level; the scene's end takes its birds with it.
  void ResetPoolBird() {}
  // Init sets up all that a level starts from.
  void InitState() {}
  // A loss comes from the clock or a full house as it happens, so there is nothing to check here.
  void CheckLose() {}

  // The seconds on the clock. They grow again once the time has run out.
  float ShownTime() const { return std::abs(timePlayRequire - timePlayLevel + 1); }
  float TimeLeft() const { return timePlayRequire - timePlayLevel; }
  Node& BirdParent() const { return *garden.birdParent; }
  size_t BirdKinds() const { return garden.birdsTemplate.size(); }
  const std::string& BirdTemplate(int kind) const { return garden.birdsTemplate.at(static_cast<size_t>(kind)); }
  std::array<Vec2, 4> ScreenCorners() const;

  // From a won bird level until the home screen opens.
  static bool IsHasBeenWinLevel() { return ThisRun().isHasBeenWinLevel; }
  static void SetHasBeenWinLevel(bool value) { ThisRun().isHasBeenWinLevel = value; }

  LevelConfig levelConfig;
  bool isInited = false;
  const Ref<SlotController> slotController;
  // The view fills these: the campaign's side of the level, which the tile board shares, and what stands beside it.
  Ref<BoardOwner> owner;
  Ref<ReturnController> returnController;
  Ref<ExtralPlayController> extralPlayController;
  float timePlayRequire;
  float timePlayLevel = 0;
  KindTable<std::vector<Ref<BirdBase>>> birdsInLevel;
  KindTable<std::vector<Ref<BirdBase>>> birdsHasExtral;
  // The birds that the file stands on its special points, by kind: an obstacle's birds and their pairs, which its
  // lesson is about, whatever fillers of their kinds the level also has.
  KindTable<std::vector<Ref<BirdBase>>> specialBirds;
  // The records of `levelConfig`, by kind.
  KindTable<RequriemntData*> requirements;
  int numBirdCount = 0;
  int numBirdInLevel = 0;
  bool isBirdFlying = false;
  Ref<Map> map;
  std::vector<Ref<CheckPointTran>> checkPoints;
  Ref<BirdBase> birdChoosing;
  bool isClickToScreen = false;
  // The level has obstacles.
  bool isHasExtral = false;
  int starWin = 0;
  // Set by a tutorial step to stop the clock and the finger.
  bool isTempPauseLevel = false;
  int totalBirdInCover = 0;
  bool isWon = false;
  bool isLose = false;

 private:
  void OnFrame() override;
  void OnDestroy() override;
  void TakeFinger();
  Routine SpawnLevel();
  // False, after logging the reason, when the level cannot be built.
  bool Build();
  void RefuseLevel(const std::string& reason);
  Routine WaringTime();
  Routine WinHandle();
  Routine AllBirdsFlyOut();
  Routine LoseLater(int type, bool isLoseExtral);
  Routine ReviveLater(bool isAddTime, bool isResetSlot, bool isReviveLoseExtral, bool isUseElectric,
                      int numElectricUse);
  Routine WaitToAppearExtral();
  void UpdateGoalWidget(int idBird, const RequriemntData& goal);

  Garden garden;
  RoutineHandle waringTimePlayRoutine;
  RoutineHandle spawnExtralRoutine;
  RoutineHandle reviveRoutine;
  Ref<BirdBase> birdUnderFinger;
  int nextBirdIndex = 0;

  struct Run {
    bool isHasBeenWinLevel = false;
    // The gameplay scene's.
    Ref<Level> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }
};

// The level's clock, as the board's lessons and boosters see it.
class BirdLevelClock : public LevelClock {
 public:
  explicit BirdLevelClock(Level& level) : level(level) {}

  void Hold(bool isHeld) override { level->isTempPauseLevel = isHeld; }
  float ShownSeconds() const override { return level->ShownTime(); }
  bool AreObstaclesReady() const override;

 private:
  Ref<Level> level;
};

// Keeps bird objects for reuse. Nothing in the game calls it; the level makes its birds directly.
class PoolBirds : public Component {
 public:
  struct BirdInPool {
    int id = 0;
    std::vector<Ref<BirdBase>> pool;
  };

  PoolBirds(Node& parentPool, std::vector<std::string> birdsTemplate)
      : parentPool(parentPool), birdsTemplate(std::move(birdsTemplate)) {}

  // The pool fills as GetBird asks for each kind.
  void Init() {}
  // An inactive bird of the kind, or a new one; none when the pool has no entry for the kind.
  Ref<BirdBase> GetBird(int id);
  void BackToPool(BirdBase& bird);

  std::vector<BirdInPool> pools;

 private:
  Ref<Node> parentPool;
  std::vector<std::string> birdsTemplate;
};

// The root's hold on the bird pool. Nothing in the game calls it either.
class PoolController : public Component {
 public:
  explicit PoolController(Ref<PoolBirds> poolBirds) : poolBirds(poolBirds) {}

  // Puts a controller on the root, with a pool beneath it that has a place for every kind of bird.
  static PoolController& AddTo(Node& root);

  void Init() { isLoadBirdDone = false; }

  Ref<PoolBirds> poolBirds;
  bool isLoadBirdDone = false;
};

}  // namespace pelmora
