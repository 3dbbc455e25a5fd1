// Commands that open a level and play it, by the same taps as a player.
#include <deque>

#include "birds/bird_line.h"
#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/item_tile.h"
#include "board/item_tile_slot.h"
#include "drive/bird_play.h"
#include "drive/player.h"
#include "drive/stage.h"
#include "drive/vocabulary.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/input/picking.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/scene_name.h"
#include "levels/solver.h"
#include "shell/widgets/item_ui.h"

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
constexpr int kMostStepsBack = 150;
constexpr double kRefillTime = 3 * 60 * 60;

std::optional<StateGame> CurrentState() {
  const Ref<GamePlayController> play = GamePlayController::Instance();
  return play ? std::optional(play->State()) : std::nullopt;
}

std::string DescribeState() {
  return CurrentState() ? "the state is " + EnumName(*CurrentState()) : "no level is open";
}

// None when the solver finds no way.
std::optional<Plan> MakePlan(Solver solve) {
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
  if (tiles.empty()) return Plan();
  const std::optional<levels::Taps> taps = solve(position);
  if (!taps) return std::nullopt;
  Plan plan;
  for (const int index : *taps) plan.push_back(tiles[index]);
  return plan;
}

bool IsInReach(const ItemTile& tile) {
  return CurrentState() == StateGame::Playing && tile.ItemTileState() == ItemTile::State::FLOOR && !tile.IsTutting() &&
         TapHandlerAt(tile.GetNode().WorldPosition()) == &tile;
}

// False when one of them stays out of reach.
bool TapTiles(Player& player, const Plan& plan) {
  for (const Ref<ItemTile>& tile : plan) {
    const auto isInReach = [&tile] { return tile && IsInReach(*tile); };
    if (!player.WaitUntil(isInReach, kLongestUncovering)) return false;
    player.TapAt(tile->GetNode().WorldPosition());
    player.Wait(kBetweenTaps);
  }
  return true;
}

// How likely a tap on the node is to lead back to the tiles: 0 for not at all.
int PromiseOf(const Node& node) {
  if (node.Name() == "pauseBtn" || node.Get<ItemTile>()) return 0;
  if (node.GetInParents<ItemUI>() && FindNodes("panelBlack").empty()) return 0;
  if (node.Name() == "lockObj") return 1;
  return node.Name() == "closeBtn" ? 3 : 2;
}

// Closes an offer, or else taps what a tutorial has left in reach. It spends a booster only when a tutorial asks for
// it.
void ClearTheWay(Player& player) {
  const std::vector<Vec2> points = TapMap().LivePoints();
  const auto promise = [](Vec2 point) { return PromiseOf(TapHandlerAt(point)->GetNode()); };
  const auto best = std::ranges::max_element(points, {}, promise);
  if (best != points.end() && promise(*best) > 0) player.TapAt(*best);
  player.Wait(kSettleTime);
}

void AwaitPlay(Player& player) {
  const auto hasBegun = [] { return CurrentState() == StateGame::Playing || CurrentState() == StateGame::Pause; };
  if (!player.WaitUntil(hasBegun)) Fail("play does not begin: {}", DescribeState());
}

void PlayTo(Player& player, StateGame end, Solver solve) {
  for (int interruptions = 0;; ++interruptions) {
    const std::optional<Plan> plan = MakePlan(solve);
    if (!plan) Fail("the solver finds no way to that end");
    if (TapTiles(player, *plan)) break;
    if (interruptions == kMostInterruptions) Fail("the tiles stay out of reach: {}", DescribeState());
    ClearTheWay(player);
  }
  if (!player.WaitUntil([end] { return CurrentState() == end; })) Fail("after the last tap {}", DescribeState());
}

void Win(Player& player, Arguments&) {
  AwaitPlay(player);
  if (BirdLine::IsOn()) return WinBirdLevel(player, ClearTheWay);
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
  if (BirdLine::IsOn()) return LoseBirdLevel(player);
  PlayTo(player, StateGame::Lose, levels::FindLoss);
}

// A tile, or in a bird level a bird.
bool CanTakeTile() {
  if (BirdLine::IsOn()) return CanTapBird();
  if (CurrentState() != StateGame::Playing) return false;
  return std::ranges::any_of(GamePlayController::Instance()->currentLevel->ExistingTiles(),
                             [](const Ref<ItemTile>& tile) { return tile && IsInReach(*tile); });
}

// Prefers what closes a popup or starts a level. The pause button would lead out of a level that is stuck, and so hide
// it.
void StepTowardsPlay(Player& player) {
  std::vector<Vec2> all;
  std::vector<Vec2> onward;
  for (const Vec2 point : TapMap().LivePoints()) {
    const std::string& name = TapHandlerAt(point)->GetNode().Name();
    if (name != "pauseBtn") all.push_back(point);
    if (name == "closeBtn" || name == "playBtn" || name == "nextBtn") onward.push_back(point);
  }
  const std::vector<Vec2>& points = onward.empty() || Random::Index(4) == 0 ? all : onward;
  if (!points.empty()) player.TapAt(points[Random::Index(points.size())]);
}

// From any screen. Passes the time that it takes to get a life back.
void Resume(Player& player, Arguments&) {
  for (int step = 0; !player.WaitUntil(CanTakeTile, kLongestUncovering); ++step) {
    if (step == kMostStepsBack) {
      std::vector<std::string> live;
      for (const Vec2 point : TapMap().LivePoints()) live.push_back(TapHandlerAt(point)->GetNode().Path());
      const Node* const cover = PickNode({});
      Fail("no way back to the tiles in {}: {}; on top is {}; taps go to: {}", Scenes::Current(), DescribeState(),
           cover ? cover->Path() : "nothing", Join(live, ", "));
    }
    if (!FindNodes("OutOfHealthBox").empty()) Clock::Advance(kRefillTime);
    StepTowardsPlay(player);
  }
}

// The solver does not know that a long crane row lies in two layers.
void TakeFromCraneRow(Player& player) {
  if (!CanTakeTile()) return;
  for (const Ref<ItemTile>& tile : GamePlayController::Instance()->currentLevel->ExistingTiles()) {
    if (tile->IsInCrane() && IsInReach(*tile)) return player.TapAt(tile->GetNode().WorldPosition());
  }
}

// For a level in any condition: a win if it can still be had, and else a loss.
void Finish(Player& player, Arguments& arguments) {
  // A bird level is lost only to a bomb, and can always be won.
  if (BirdLine::IsOn()) {
    Resume(player, arguments);
    return WinBirdLevel(player, ClearTheWay);
  }
  for (int interruptions = 0; interruptions <= kMostInterruptions; ++interruptions) {
    Resume(player, arguments);
    player.Wait(kSettleTime);
    if (!CanTakeTile()) continue;
    std::optional<Plan> plan = MakePlan(levels::FindWin);
    if (!plan) plan = MakePlan(levels::FindLoss);
    if (!plan) Fail("the solver finds no way to either end");
    const auto hasEnded = [] { return CurrentState() == StateGame::Win || CurrentState() == StateGame::Lose; };
    if (TapTiles(player, *plan) && !player.WaitUntil(hasEnded)) Fail("after the last tap {}", DescribeState());
    if (hasEnded()) return;
    TakeFromCraneRow(player);
  }
  Fail("the tiles stay out of reach: {}", DescribeState());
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
const Word<Command> kResume("resume", {Resume});
const Word<Command> kFinish("finish", {Finish});
const Word<Condition> kState("state", {HasState});

}  // namespace
}  // namespace pelmora::drive
