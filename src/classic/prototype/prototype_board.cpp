/*
 * Plays a tile-matching board: tapped tiles leave stacked floors for a bar of slots, where three
 * alike vanish. GameManager chooses the level number, reads its data and hangs a LevelController
 * under its own node; the controller deals shuffled tiles onto the floors. A tap climbs from the
 * tile through its floor to the controller, which fills a slot, starts the move and looks for a
 * match. CheckClicked re-reads the floors, marks covered tiles and reports the win to GameManager
 * once the floors are empty.
 */
#include "classic/prototype/prototype_board.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "engine/system/device.h"
#include "engine/time/frame_time.h"
#include "engine/ui/button.h"

namespace pelmora::classic {
namespace {

constexpr std::string_view kLevelFile = "data/classic/prototype_levels.json";
constexpr float kSlideWidth = 720;
// Progress per second for both the floor slides and the scaling, so a run with d = 1 lasts about
// 0.2 seconds.
constexpr float kSlideSpeed = 5;
constexpr double kFirstCoverTest = 0.5;
constexpr float kToBarTime = 0.5f;
constexpr float kUndoTime = 1;
// Together with the 0.2 seconds of the shrink this makes the 0.5 of kToBarTime: the third tile of
// a match is still moving when it starts to shrink.
constexpr double kMatchDelay = 0.3;
constexpr double kWinDelay = 1;

// The file is read on the first call and the parsed levels are kept, so a later change to the file
// has no effect while the program runs.
const Json& LevelsJson() {
  static const Json levels = Assets::ReadJson(kLevelFile)["levels"];
  return levels;
}

}  // namespace

int PrototypeLevel::Placeholders() const {
  int count = 0;
  for (const auto& floor : floors) count += static_cast<int>(floor.size());
  return count;
}

int PrototypeLevel::Tiles() const {
  int count = 0;
  for (const int amount : amounts) count += amount;
  return count;
}

int PrototypeLevelCount() { return static_cast<int>(LevelsJson().Size()); }

std::optional<PrototypeLevel> LoadPrototypeLevel(int number) {
  if (number < 1 || number > PrototypeLevelCount()) return std::nullopt;
  // Level numbers start at 1 and the array at 0: level 1 is entry 0.
  const Json& json = LevelsJson()[static_cast<size_t>(number - 1)];
  PrototypeLevel level;
  for (const Json& type : json["types"].Items()) level.types.push_back(type.AsInt());
  for (const Json& amount : json["amounts"].Items()) level.amounts.push_back(amount.AsInt());
  for (const Json& floor : json["floors"].Items()) {
    std::vector<Vec2>& places = level.floors.emplace_back();
    for (const Json& at : floor.Items()) places.emplace_back(at[size_t{0}].AsFloat(), at[size_t{1}].AsFloat());
  }
  return level;
}

// With nothing stored, play starts at 1 and nothing is written. A number out of range, such as 21
// with a maxLevel of 20, is replaced by a drawn one, which is stored so that the next start gets
// the same level.
int PrototypeLevelToPlay(std::optional<int> stored, int maxLevel) {
  if (!stored) return 1;
  if (*stored >= 1 && *stored <= maxLevel) return *stored;
  const int drawn = Random::Range(1, maxLevel);
  Prefs::SetInt(GameManager::kLevelKey, drawn);
  return drawn;
}

// Grow and shrink.

void ScaleTransision::OnEnable() {
  if (scaleOnEnable) ScaleUp(1);
}

void ScaleTransision::ScaleUp(float d) { StartRoutine(Grow(d)); }
void ScaleTransision::ScaleDown(float d) { StartRoutine(Shrink(d)); }

Routine ScaleTransision::Grow(float d) {
  for (float t = 0; t < d;) {
    t += kSlideSpeed * FrameTime::Delta();
    // The last step can overshoot d, hence the clamp. With d below 1 the node grows to d and then
    // jumps to full size.
    GetNode().SetScale(std::min(t, d));
    co_await NextFrame();
  }
  GetNode().SetScale(1);
}

Routine ScaleTransision::Shrink(float d) {
  for (float t = d; t > 0;) {
    t -= kSlideSpeed * FrameTime::Delta();
    GetNode().SetScale(std::max(t, 0.0f));
    co_await NextFrame();
  }
  GetNode().SetScale(0);
  GetNode().SetActive(false);
}

// Tiles and floors.

void Tile::OnCreate() {
  // The resting place on the floor, which CheckClicked uses for the lower tile of a pair, while it
  // takes the upper tile's current position.
  x = GetNode().Position().x;
  y = GetNode().Position().y;
  SetIsActive(true);
  GetNode().GetInChildren<Button>()->clicked.Listen({this, &Tile::OnTapped});
}

void Tile::SetIsActive(bool active) {
  isActive = active;
  group->SetBlocksTaps(active);
}

void Tile::SetType(int type) {
  tileType = type;
  icon->SetSprite(Sprite(fmt::format("Sprite/fruits/{}", type)));
}

void Tile::SetClickAble(bool clickable) {
  isClickable = clickable;
  shadow->SetActive(!clickable);
}

void Tile::OnTapped() {
  if (!isClickable || !isActive) return;
  // The level is found by position in the tree: tile, floor, level. A tile not held this way
  // ignores the tap.
  Node* const floor = GetNode().Parent();
  if (!floor || !floor->Parent()) return;
  if (LevelController* const level = floor->Parent()->Get<LevelController>()) level->PutTileToBar(*this);
}

// Rebuilds the list from the floor's active children, so a tile moved to the bar drops out and an
// undone one returns. All listed tiles become clickable here, so the cover test has to follow.
void Floor::SetTiles() {
  tiles.clear();
  for (Node* child : GetNode().Children()) {
    if (Tile* const tile = child->Get<Tile>(); tile && child->IsActive()) {
      tile->SetClickAble(true);
      tiles.emplace_back(tile);
    }
  }
}

Routine Floor::MoveLeft(float d) {
  for (float t = d; t > 0;) {
    // Comes in from the right: with d = 1 it starts at x = 720 and is at 360 when t is 0.5. The
    // line after the loop sets the exact end, which the steps can miss.
    GetNode().SetPosition({kSlideWidth * t, 0});
    co_await NextFrame();
    t -= kSlideSpeed * FrameTime::Delta();
  }
  GetNode().SetPosition({});
}

Routine Floor::MoveRight(float d) {
  for (float t = 0; t < d;) {
    // Comes in from the left, from x = -720 up to 0.
    GetNode().SetPosition({kSlideWidth * t - kSlideWidth, 0});
    co_await NextFrame();
    t += kSlideSpeed * FrameTime::Delta();
  }
  GetNode().SetPosition({});
}

// One level.

void LevelController::OnCreate() {
  if (level.Placeholders() != level.Tiles() || level.types.size() != level.amounts.size()) {
    Log::Error("A prototype level has {} places for {} tiles", level.Placeholders(), level.Tiles());
  }
  std::vector<int> bag;
  for (size_t kind = 0; kind < level.types.size() && kind < level.amounts.size(); ++kind) {
    // One entry per tile: types {1, 4} with amounts {3, 6} give three 1s and six 4s.
    bag.insert(bag.end(), level.amounts[kind], level.types[kind]);
  }
  // Shuffles in place by swapping each entry with itself or a later one.
  for (size_t i = 0; i + 1 < bag.size(); ++i) std::swap(bag[i], bag[i + Random::Index(bag.size() - i)]);
  size_t next = 0;
  for (size_t index = 0; index < level.floors.size(); ++index) {
    Node& floorNode = GetNode().AddChild(fmt::format("floor{}", index));
    Floor& floor = floorNode.Add<Floor>();
    // The tiles wake on their places, since each records its place as it is created.
    World::BuildInto(floorNode, [&](Node&) {
      for (const Vec2 at : level.floors[index]) {
        // With more places than tiles, the remaining places stay empty; the mismatch was logged
        // above.
        if (next >= bag.size()) break;
        Tile& made = tile.Make<Tile>(&floorNode);
        made.GetNode().SetPosition(at);
        made.SetType(bag[next++]);
      }
    });
    floors.emplace_back(floor);
  }
}

void LevelController::OnFirstFrame() {
  for (size_t index = 0; index < floors.size(); ++index) {
    Floor& floor = *floors[index];
    floor.StartRoutine(index % 2 == 0 ? floor.MoveLeft(1) : floor.MoveRight(1));
  }
  StartRoutine(StartCoverTest());
}

Routine LevelController::StartCoverTest() {
  // Waits until the floors' slides of about 0.2 seconds are over.
  co_await Seconds(kFirstCoverTest);
  CheckClicked();
}

void LevelController::CheckClicked() {
  int count = 0;
  for (const Ref<Floor>& floor : floors) {
    // All floors are re-read before any cover is tested, because the test below looks at the list
    // of the floor above.
    floor->SetTiles();
    count += floor->GetTilesCount();
  }
  if (count == 0) {
    // Once per level, however often the test runs after its last tile.
    if (!std::exchange(hasWon, true) && GameManager::Instance()) GameManager::Instance()->WinPhase();
    return;
  }
  // A tile is tested against the next floor up only, and the top floor is never covered. The reach
  // of 75 counts on both axes: above a tile at (0, 0), one at (75, -75) covers it and one at (76,
  // 0) does not.
  for (size_t index = 0; index + 1 < floors.size(); ++index) {
    for (const Ref<Tile>& low : floors[index]->tiles) {
      const bool isCovered = std::ranges::any_of(floors[index + 1]->tiles, [&low](const Ref<Tile>& high) {
        const Vec2 at = high->GetNode().Position();
        return high->isActive && std::abs(at.x - low->x) <= kCoverReach && std::abs(at.y - low->y) <= kCoverReach;
      });
      if (isCovered) low->SetClickAble(false);
    }
  }
}

void LevelController::PutTileToBar(Tile& tapped) {
  const auto empty = std::ranges::find(tilesInBar, Ref<Tile>());
  if (empty != tilesInBar.end()) {
    const int place = static_cast<int>(empty - tilesInBar.begin());
    // Place and parent must be read before SetParent changes them, since Undo needs the old ones.
    UndoPos = tapped.GetNode().Position();
    oldParent = tapped.GetNode().Parent();
    undoIndex = place;
    lastInBar = tapped;
    tapped.GetNode().SetParent(&*bar, true);
    tapped.SetIsActive(false);
    *empty = tapped;
    // Slots are centred on the bar's origin: place 0 is at x = -450, place 3 at 0 and place 6 at
    // 450.
    StartRoutine(MoveTo(tapped, {static_cast<float>(place) * kBarPitch - 3 * kBarPitch, 0}, kToBarTime));
    if (std::ranges::find(typeInBar, tapped.tileType) == typeInBar.end()) typeInBar.push_back(tapped.tileType);
  }
  CheckMatchTile();
}

// A smooth move, with the cover test in each of its frames: what the tile leaves is free at once.
Routine LevelController::MoveTo(Ref<Tile> moving, Vec2 target, float seconds) {
  if (!moving) co_return;
  Node& node = moving->GetNode();
  // Drops an earlier move of the same tile, so an undo or a closing gap can turn it around midway.
  node.KillTweens();
  node.Tween().Move(target, seconds);
  for (double left = seconds; left > 0; left -= FrameTime::Delta()) {
    CheckClicked();
    co_await NextFrame();
  }
  CheckClicked();
}

bool LevelController::CheckMatchTile() {
  std::vector<int> counts;
  std::vector<int> kinds;
  for (const Ref<Tile>& placed : tilesInBar) {
    if (!placed) continue;
    const auto found = std::ranges::find(kinds, placed->tileType);
    if (found == kinds.end()) {
      kinds.push_back(placed->tileType);
      counts.push_back(1);
    } else if (++counts[found - kinds.begin()] == 3) {
      std::vector<Ref<Tile>> match;
      for (Ref<Tile>& slot : tilesInBar) {
        if (slot && slot->tileType == placed->tileType && match.size() < 3) {
          match.push_back(slot);
          slot = {};
        }
      }
      // The matched slots are already empty, so a tap during the delay can take one of them.
      StartRoutine(RemoveMatch(std::move(match)));
      return true;
    }
  }
  return false;
}

Routine LevelController::RemoveMatch(std::vector<Ref<Tile>> match) {
  co_await Seconds(kMatchDelay);
  for (const Ref<Tile>& gone : match) {
    if (gone) gone->GetNode().Get<ScaleTransision>()->ScaleDown(1);
  }
  CloseUp();
}

// Packs the remaining tiles to the front in their order and moves them there. If the bar holds a
// tile only in slot 1, it goes to slot 0, at x = -450.
void LevelController::CloseUp() {
  std::vector<Ref<Tile>> left;
  for (const Ref<Tile>& placed : tilesInBar) {
    if (placed) left.push_back(placed);
  }
  tilesInBar.assign(kBarSize, {});
  for (size_t place = 0; place < left.size(); ++place) {
    tilesInBar[place] = left[place];
    // Keeps undo working after the last tile has changed slots.
    if (left[place] == lastInBar) undoIndex = static_cast<int>(place);
    StartRoutine(MoveTo(left[place], {static_cast<float>(place) * kBarPitch - 3 * kBarPitch, 0}, kToBarTime));
  }
}

// Only the tile that went in last comes back, and only while it is still in the bar.
void LevelController::Undo() {
  // The comparison with the slot also rejects a last tile that has gone in a match, since its slot
  // was emptied or refilled.
  if (undoIndex < 0 || undoIndex >= kBarSize || !lastInBar || tilesInBar[undoIndex] != lastInBar || !oldParent) return;
  Tile& back = *lastInBar;
  back.GetNode().SetParent(&*oldParent, true);
  StartRoutine(MoveTo(lastInBar, UndoPos, kUndoTime));
  back.SetIsActive(true);
  tilesInBar[undoIndex] = {};
  // Allows one undo per tile put in: another call does nothing until a new tile enters the bar.
  lastInBar = {};
  CheckClicked();
}

// The manager.

void GameManager::OnCreate() {
  if (!ThisRun().instance) ThisRun().instance = this;
  const std::optional<int> stored = Prefs::Has(kLevelKey) ? std::optional(Prefs::GetInt(kLevelKey)) : std::nullopt;
  currentLevel = PrototypeLevelToPlay(stored, maxLevel);
  if (!isTest) LoadLevel();
}

// Adds the new level without removing the old one, which ShowWin destroys. Without data, the error
// is logged and level stays as it was.
void GameManager::LoadLevel() {
  Log::Debug("Current Level {}", currentLevel);
  std::optional<PrototypeLevel> data = LoadPrototypeLevel(currentLevel);
  if (!data) {
    Log::Error("There is no prototype level {}", currentLevel);
    return;
  }
  Node& made = GetNode().AddChild("Level");
  made.SetSiblingIndex(0);
  level = made.Add<LevelController>(std::move(*data), tile, bar);
}

void GameManager::WinPhase() {
  // Stored before the popup appears, so leaving now still counts the win. After level 20 this
  // stores 21, which PrototypeLevelToPlay replaces at the next start.
  Prefs::SetInt(kLevelKey, currentLevel + 1);
  // The won node is passed along because level may point to another one when the delay ends.
  StartRoutine(ShowWin(level ? Ref<Node>(level->GetNode()) : Ref<Node>()));
}

Routine GameManager::ShowWin(Ref<Node> won) {
  co_await Seconds(kWinDelay);
  winPopUp->SetActive(true);
  if (won) won->Destroy();
}

void GameManager::NextLevel() {
  // A number within range needs no storing here, as WinPhase has already stored it; a drawn one
  // replaces the stored value past the end.
  if (++currentLevel > maxLevel) {
    currentLevel = Random::Range(1, maxLevel);
    Prefs::SetInt(kLevelKey, currentLevel);
  }
  LoadLevel();
  winPopUp->SetActive(false);
}

void MouseCustom::OnFirstFrame() { Device::SetShowsSystemCursor(false); }

void MouseCustom::OnFrame() { GetNode().SetWorldPosition(Input::PointerPosition() + kOffset).SetDepth(0); }

// Undoes the hiding from OnFirstFrame, which would otherwise outlast this component.
void MouseCustom::OnDestroy() { Device::SetShowsSystemCursor(true); }

}  // namespace pelmora::classic
