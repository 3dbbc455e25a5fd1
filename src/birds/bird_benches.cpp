/*
 * Drives the bird game from a tool: the bench prepares a level, opens the gameplay scene and, once
 * the level stands, locks its birds and lines them up before a close camera. Run does this step by
 * step as a routine, while OnFrame listens to the keyboard on its own and works as soon as
 * SpawnedLevel finds a playing level. The two benches at the end differ only in how they prepare
 * the level and which birds they keep. Both hand the test level over through the shared
 * Createlevel2::JsonLevel.
 */
#include "birds/bird_benches.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <set>

#include "birds/bird_base.h"
#include "birds/bird_line.h"
#include "birds/fsm_bird.h"
#include "birds/level.h"
#include "birds/level_checker.h"
#include "birds/map.h"
#include "birds/slot_controller.h"
#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/scene_name.h"

namespace pelmora {
namespace {

constexpr std::string_view kTestLevel = "levels/Levels/Level_10000.json";
constexpr int kTestLevelPlay = 10000;
constexpr float kLineUpDelay = 1.5f;
constexpr float kMoveDelay = 5;
constexpr float kLineUpHalfHeight = 4;
// From a lined-up bird's place, at its feet, to the edge of the view: half a bird with its wings, a whole bird
// upwards, or its feet downwards, and a margin. A magpie's tail reaches furthest.
constexpr float kLineUpReach = 1.6f;
constexpr float kLineUpHeadroom = 2.1f;
constexpr float kLineUpFootroom = 0.4f;
constexpr int kTestLevels = 99;

// Null until the controller, the level and its map exist and play is running. The level may go at
// any time, so callers ask again after each wait and on each frame.
Level* SpawnedLevel() {
  const Ref<GamePlayController> play = GamePlayController::Instance();
  if (!play || !Level::Instance() || !Level::Instance()->map || !play->IsPlaying()) return nullptr;
  return Level::Instance().Get();
}

std::vector<Ref<BirdBase>> AllBirds(Level& level) {
  std::vector<Ref<BirdBase>> birds;
  for (const auto& [kind, list] : level.birdsInLevel) {
    for (const Ref<BirdBase>& bird : list) {
      if (bird) birds.push_back(bird);
    }
  }
  return birds;
}

// With a `then`, the clip plays once and the named one follows in a loop; this needs isLoop false,
// because the change hangs on the clip's end.
struct Clip {
  std::string_view key, clip, then;
  bool isLoop;
};
constexpr Clip kClips[] = {
    {"q", BirdBase::IDLE, {}, true},
    {"w", BirdBase::IDLE_2, {}, true},
    {"e", BirdBase::SELLECT, {}, true},
    {"r", BirdBase::FLY, {}, true},
    {"d", BirdBase::GLIDE, {}, true},
    {"f", BirdBase::GROUNDING, BirdBase::IDLE, false},
    {"g", BirdBase::GROUNDING, BirdBase::IDLE_2, false},
    {"z", BirdBase::PRE_SLEEP, BirdBase::SLEEP, false},
    {"x", BirdBase::WAKE_UP, BirdBase::IDLE, false},
    {"c", BirdBase::WAKE_UP, BirdBase::IDLE_2, false},
    {"v", BirdBase::DIE, {}, false},
};

}  // namespace

void BirdBench::AnalyticLevel() {
  std::set<std::string> kinds;
  int elements = 0;
  int entries = 0;
  int levels = 0;
  for (int n = 1; n <= kTestLevels; ++n) {
    // Pads the number to four digits within this range: 7 gives Level0007 and 42 gives Level0042.
    const std::string path = fmt::format("levels/LevelsM/Level{}{}.json", n <= 9 ? "000" : "00", n);
    const std::optional<std::string> text = Assets::ReadText(path);
    if (!text) continue;
    LevelTestM level;
    if (const std::optional<std::string> fault = ReadWhole(*text, level)) {
      Log::Warning("{} is left out: {}", path, *fault);
      continue;
    }
    // Counts only levels that were read whole, so missing or rejected ones do not lower the
    // averages. With none, the divisor becomes 1 and both averages log 0.
    ++levels;
    for (const BroadM& entry : level.board) {
      // The set spans all levels, so a kind found in several counts once, while `entries` counts
      // it for each board entry.
      kinds.insert(entry.id);
      elements += entry.count;
      ++entries;
    }
  }
  Log::Info("Tổng số loại: {}", kinds.size());
  // Averages over the levels that were read, in whole numbers.
  const int averagedOver = std::max(levels, 1);
  Log::Info("TB số lượng element / level: {}", elements / averagedOver);
  Log::Info("TB số loại / level: {}", entries / averagedOver);
}

void BirdBench::OnFirstFrame() {
  const auto time = std::chrono::sys_seconds(std::chrono::seconds(setup.timeTest));
  Log::Info("Time {:%Y-%m-%d %H:%M:%S}", time);
  Log::Info("Clam {}", 5);
  // Nothing is switched on or loaded when the level cannot be prepared, and Run never starts.
  if (!Prepare()) return;
  BirdLine::SetOn(true);
  Scenes::Load(SceneName::GAME_PLAY);
  StartRoutine(Run());
}

Routine BirdBench::Run() {
  // The locks go on once the level stands, so that they bind the birds that it made.
  co_await Until([] { return SpawnedLevel() != nullptr; });
  Level& level = *SpawnedLevel();
  // Locks add up. With both tests on, a lined-up bird gets one lock here and a second in the
  // line-up, so one press of "b" leaves it locked.
  if (setup.isTestMap) {
    LockMap();
    for (const Ref<BirdBase>& bird : AllBirds(level)) bird->SetLockMove(true);
  }
  if (!setup.isTestAnim) co_return;
  co_await Seconds(kLineUpDelay);
  // The level may have ended during the wait.
  if (!SpawnedLevel()) co_return;
  LockMap();
  level.map->GetNode().SetActive(false);
  // The level's HUD would stand over the close view's birds, and a tall screen's view reaches down to the house.
  GamePlayController::Instance()->gameScene->GetNode().SetActive(false);
  level.slotController->GetNode().SetActive(false);
  Camera::SetHalfHeight(LineUpHalfHeight());
  const std::vector<Ref<BirdBase>> kept = LineUp();
  for (const Ref<BirdBase>& bird : kept) {
    bird->SetLockMove(true);
    bird->fsm->lockFSM = true;
  }
  isLinedUp = true;
  co_await Seconds(kMoveDelay);
  // Birds beyond the places given stay where they are.
  for (size_t i = 0; i < kept.size() && i < setup.posTestAnim.size(); ++i) {
    if (!kept[i]) continue;
    // A tween still running would carry the bird away from its new place.
    kept[i]->GetNode().KillTweens();
    kept[i]->GetNode().SetWorldPosition(setup.posTestAnim[i]);
  }
}

// Close enough to watch each bird, far enough that a narrow screen shows every place whole.
float BirdBench::LineUpHalfHeight() const {
  float halfWidth = 0;
  float halfHeight = kLineUpHalfHeight;
  for (const Vec2 place : setup.posTestAnim) {
    halfWidth = std::max(halfWidth, std::abs(place.x) + kLineUpReach);
    // Upwards the bird needs 2.1 from its feet and downwards 0.4: a place at y = 3 asks for 5.1,
    // one at y = -5 for 5.4.
    halfHeight = std::max({halfHeight, place.y + kLineUpHeadroom, kLineUpFootroom - place.y});
  }
  const Rect view = Camera::View();
  // The width is turned into a height by the view's shape: a half width of 4.6 in a view twice as
  // tall as wide needs a half height of 9.2.
  return std::max(halfHeight, halfWidth * view.Size().y / view.Size().x);
}

void BirdBench::LockMap() {
  if (Level* const level = SpawnedLevel(); level && level->map->flockController) {
    level->map->flockController->isLockFlock = true;
  }
}

void BirdBench::PlayOnAll(std::string_view clip, bool isLoop, std::string_view then) {
  Level* const level = SpawnedLevel();
  if (!level) return;
  for (const Ref<BirdBase>& bird : AllBirds(*level)) {
    Action done;
    // The action outlives this call, so it holds its own copy of the name and a reference to the
    // bird.
    if (!then.empty()) done = {bird.Get(), [bird, then = std::string(then)] { bird->PlayAnim(then, true); }};
    bird->PlayAnim(clip, isLoop, std::move(done));
  }
}

void BirdBench::OnFrame() {
  // Stands before the level test, so the statistics work without a level. During the clip test the
  // same key also plays the select clip.
  if (Input::WasKeyPressed("e")) AnalyticLevel();
  Level* const level = SpawnedLevel();
  if (!level) return;
  if (setup.isTestAnim) {
    for (const Clip& clip : kClips) {
      if (Input::WasKeyPressed(clip.key)) PlayOnAll(clip.clip, clip.isLoop, clip.then);
    }
  }
  for (const Ref<BirdBase>& bird : AllBirds(*level)) {
    // "b" takes one lock away, "n" adds one and shows the outline, "o" adds one and hides it. They
    // work in both tests, and "b" wins when several are pressed in one frame.
    if (Input::WasKeyPressed("b")) {
      bird->SetLockMove(false);
      bird->HightLight();
    } else if (Input::WasKeyPressed("n")) {
      bird->SetLockMove(true);
      bird->HightLight();
    } else if (Input::WasKeyPressed("o")) {
      bird->SetLockMove(true);
      bird->DisableOutLine();
    }
  }
}

bool Createlevel::Prepare() {
  const std::optional<std::string> text = Assets::ReadText(kTestLevel);
  if (!text) {
    Log::Error("The bench's test level {} is missing", kTestLevel);
    return false;
  }
  Createlevel2::JsonLevel() = *text;
  return true;
}

std::vector<Ref<BirdBase>> Createlevel::LineUp() {
  std::vector<Ref<BirdBase>> kept;
  for (auto& [kind, birds] : SpawnedLevel()->birdsInLevel) {
    for (size_t i = 0; i < birds.size(); ++i) {
      if (!birds[i]) continue;
      // Only the first entry counts: if that bird is already gone, its kind has no bird in the
      // line-up.
      if (i == 0) {
        kept.push_back(birds[i]);
      } else {
        birds[i]->GetNode().Destroy();
      }
    }
    // Drops the references to the destroyed birds, so that the clip and lock keys reach only those
    // that remain.
    if (!birds.empty()) birds.resize(1);
  }
  return kept;
}

bool TestAnim::Prepare() {
  // The campaign level goes into the profile in either case, while the level to play becomes 10000
  // for the clip test.
  UseProfile::SetCurrentLevel(level);
  UseProfile::SetCurrentLevelPlay(setup.isTestAnim ? kTestLevelPlay : level);
  if (setup.isTestAnim) {
    const std::optional<std::string> text = Assets::ReadText(kTestLevel);
    if (!text) {
      Log::Error("The bench's test level {} is missing", kTestLevel);
      return false;
    }
    Createlevel2::JsonLevel() = *text;
  }
  return true;
}

// Removes nothing, so several birds of one kind may stand in the line.
std::vector<Ref<BirdBase>> TestAnim::LineUp() { return AllBirds(*SpawnedLevel()); }

}  // namespace pelmora
