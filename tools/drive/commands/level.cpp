// Commands that open a level and play it, by the same taps as a player.
#include <deque>

#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/item_tile.h"
#include "board/item_tile_slot.h"
#include "drive/player.h"
#include "drive/stage.h"
#include "drive/vocabulary.h"
#include "engine/input/picking.h"
#include "engine/scene/scenes.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/scene_name.h"
#include "levels/solver.h"

namespace pelmora::drive {
namespace {

using Solver = std::optional<levels::Taps> (*)(const levels::Position&);
using Plan = std::deque<Ref<ItemTile>>;

constexpr double kLongestStart = 15;
constexpr double kBetweenTaps = 0.1;
// A tile that is still out of reach after this long is behind a tutorial or a popup.
constexpr double kLongestUncovering = 1;
// For a booster or a closing popup to finish.
constexpr double kSettleTime = 1.5;
constexpr int kMostInterruptions = 10;

std::optional<StateGame> CurrentState() {
  const Ref<GamePlayController> play = GamePlayController::Instance();
  return play ? std::optional(play->State()) : std::nullopt;
}

std::string DescribeState() {
  return CurrentState() ? "the state is " + EnumName(*CurrentState()) : "no level is open";
}

Plan MakePlan(Solver solve) {
  const GameLevelManager& level = *GamePlayController::Instance()->currentLevel;
  levels::Position position{.barSize = level.MaxSlot()};
  for (const Ref<ItemTileSlot>& slot : level.ListItemSlots()) {
    if (!slot->Tile().IsMerging()) position.bar.push_back(static_cast<int>(slot->Tile().Kind()));
  }
  Plan tiles;
  for (const Ref<ItemTile>& tile : level.ExistingTiles()) {
    if (tile->ItemTileState() != ItemTile::State::FLOOR && !tile->IsInCrane()) continue;
    const Vec2 at = tile->PosTile();
    position.tiles.push_back({at.x, at.y, tile->FloorIndex(), static_cast<int>(tile->Kind()), tile->IsInCrane()});
    tiles.push_back(tile);
  }
  if (tiles.empty()) return {};
  const std::optional<levels::Taps> taps = solve(position);
  if (!taps) Fail("the solver finds no way to that end");
  Plan plan;
  for (const int index : *taps) plan.push_back(tiles[index]);
  return plan;
}

// False when one of them stays out of reach.
bool TapTiles(Player& player, const Plan& plan) {
  for (const Ref<ItemTile>& tile : plan) {
    const auto isInReach = [&tile] {
      return CurrentState() == StateGame::Playing && tile->ItemTileState() == ItemTile::State::FLOOR &&
             !tile->IsTutting() && TapHandlerAt(tile->GetNode().WorldPosition()) == tile.Get();
    };
    if (!player.WaitUntil(isInReach, kLongestUncovering)) return false;
    player.TapAt(tile->GetNode().WorldPosition());
    player.Wait(kBetweenTaps);
  }
  return true;
}

// Closes an offer, or else taps what a tutorial has left in reach.
void ClearTheWay(Player& player) {
  std::optional<Vec2> choice;
  for (const Vec2 point : TapMap().LivePoints()) {
    const Node& node = TapHandlerAt(point)->GetNode();
    if (node.Name() == "pauseBtn" || node.Get<ItemTile>()) continue;
    if (!choice || node.Name() == "closeBtn") choice = point;
  }
  if (choice) player.TapAt(*choice);
  player.Wait(kSettleTime);
}

void AwaitPlay(Player& player) {
  const auto hasBegun = [] { return CurrentState() == StateGame::Playing || CurrentState() == StateGame::Pause; };
  if (!player.WaitUntil(hasBegun)) Fail("play does not begin: {}", DescribeState());
}

void PlayTo(Player& player, StateGame end, Solver solve) {
  for (int interruptions = 0; !TapTiles(player, MakePlan(solve)); ++interruptions) {
    if (interruptions == kMostInterruptions) Fail("the tiles stay out of reach: {}", DescribeState());
    ClearTheWay(player);
  }
  if (!player.WaitUntil([end] { return CurrentState() == end; })) Fail("after the last tap {}", DescribeState());
}

void Win(Player& player, Arguments&) {
  AwaitPlay(player);
  // The first level's tutorial points at a triple.
  const GameLevelManager& level = *GamePlayController::Instance()->currentLevel;
  const GameLevelManager::Tiles& lesson = level.TutMatch3Tiles();
  if (UseProfile::CurrentLevel() == 1 && level.ListItemSlots().empty() && !lesson.empty() && lesson.front()) {
    TapTiles(player, {lesson.begin(), lesson.end()});
  }
  PlayTo(player, StateGame::Win, levels::FindWin);
}

void Lose(Player& player, Arguments&) {
  AwaitPlay(player);
  PlayTo(player, StateGame::Lose, levels::FindLoss);
}

void OpenLevel(Player& player, Arguments& arguments) {
  const int number = arguments.Integer();
  player.WaitUntil([] { return Scenes::Current() != SceneName::LOADING_SCENE; }, kLongestStart);
  UseProfile::SetCurrentLevel(number);
  UseProfile::SetCurrentLevelPlay(number);
  Scenes::Load(SceneName::GAME_PLAY);
  player.Step();
}

Finding HasState(Arguments& arguments) {
  const std::string name = arguments.Word();
  return {CurrentState() && EnumName(*CurrentState()) == name, DescribeState()};
}

const Word<Command> kLevel("level", {OpenLevel});
const Word<Command> kWin("win", {Win});
const Word<Command> kLose("lose", {Lose});
const Word<Condition> kState("state", {HasState});

}  // namespace
}  // namespace pelmora::drive
