// Commands that play a level of the menu-and-play front end by taps, as its player would.
#include "classic/front_end.h"

#include <map>

#include "board/configs.h"
#include "board/game_level_manager.h"
#include "board/item_tile.h"
#include "board/item_tile_slot.h"
#include "classic/play/game_play_scene.h"
#include "classic/prototype/prototype_board.h"
#include "classic/scenes/scene_names.h"
#include "drive/player.h"
#include "drive/vocabulary.h"
#include "engine/input/picking.h"
#include "engine/scene/scenes.h"
#include "levels/solver.h"

namespace pelmora::drive {
namespace {

using classic::GamePlayManager;

constexpr double kBetweenTaps = 0.15;
constexpr double kLongestUncovering = 3;
constexpr double kPrototypeStep = 0.6;
constexpr int kMostPrototypeTaps = 400;

GameLevelManager& AwaitBoard(Player& player) {
  const auto isPlaying = [] {
    const Ref<GamePlayManager> play = GamePlayManager::Instance();
    return play && play->currentLevel().Owner().IsPlaying();
  };
  if (!player.WaitUntil(isPlaying)) Fail("no front-end level is in play in {}", Scenes::Current());
  return GamePlayManager::Instance()->currentLevel();
}

// The tiles that a tap could still take, and the bar, as the solver reads them.
std::vector<Ref<ItemTile>> ReadPosition(const GameLevelManager& board, levels::Position& position) {
  position.barSize = board.MaxSlot();
  for (const Ref<ItemTileSlot>& slot : board.ListItemSlots()) {
    if (!slot->Tile().IsMerging()) position.bar.push_back(static_cast<int>(slot->Tile().Kind()));
  }
  std::vector<Ref<ItemTile>> tiles;
  for (const Ref<ItemTile>& tile : board.ExistingTiles()) {
    if (tile->ItemTileState() != ItemTile::State::FLOOR && !tile->IsInCrane()) continue;
    const Vec2 at = tile->PosTile();
    position.tiles.push_back({at.x, at.y, tile->FloorIndex(), static_cast<int>(tile->Kind()), tile->IsInCrane()});
    tiles.push_back(tile);
  }
  return tiles;
}

void PlayTo(Player& player, bool toWin) {
  GameLevelManager& board = AwaitBoard(player);
  levels::Position position;
  const std::vector<Ref<ItemTile>> tiles = ReadPosition(board, position);
  const std::optional<levels::Taps> taps = toWin ? levels::FindWin(position) : levels::FindLoss(position);
  if (!taps) Fail("the solver finds no way to {}", toWin ? "a win" : "a loss");
  for (const int index : *taps) {
    const Ref<ItemTile> tile = tiles[index];
    const auto isFree = [&board, &tile] {
      return tile && board.Owner().IsPlaying() && tile->ItemTileState() == ItemTile::State::FLOOR &&
             TapHandlerAt(tile->GetNode().WorldPosition()) == tile.Get();
    };
    if (!player.WaitUntil(isFree, kLongestUncovering)) Fail("a tile of the front end's board stays out of reach");
    player.TapAt(tile->GetNode().WorldPosition());
    player.Wait(kBetweenTaps);
  }
  const auto hasEnded = [toWin] {
    return Configs::ThisRun().gameState == (toWin ? Configs::GAME_STATE::WIN : Configs::GAME_STATE::LOSE);
  };
  if (!player.WaitUntil(hasEnded)) Fail("after the last tap the front end's level has not ended");
}

// Taps free tiles of the prototype board, those of the kind that the bar holds most of first, until the level is won.
void WinPrototype(Player& player) {
  const auto level = [] {
    const Ref<classic::GameManager> manager = classic::GameManager::Instance();
    return manager ? manager->Level() : Ref<classic::LevelController>();
  };
  if (!player.WaitUntil([&] { return bool(level()); })) Fail("no prototype level is open");
  const Ref<classic::LevelController> playing = level();
  for (int taps = 0; playing && !playing->IsWon(); ++taps) {
    if (taps > kMostPrototypeTaps) Fail("the prototype level is not won after {} taps", taps);
    player.Wait(kPrototypeStep);
    std::map<int, int> inBar;
    for (const Ref<classic::Tile>& placed : playing->TilesInBar()) {
      if (placed) ++inBar[placed->tileType];
    }
    Ref<classic::Tile> best;
    for (const Ref<classic::Floor>& floor : playing->Floors()) {
      for (const Ref<classic::Tile>& tile : floor->tiles) {
        if (!tile || !tile->isClickable || !tile->isActive) continue;
        if (!best || inBar[tile->tileType] > inBar[best->tileType]) best = tile;
      }
    }
    if (best) player.TapAt(best->GetNode().WorldRect().Centre());
  }
}

// `front win` and `front lose` play the open level of the front end to that end; `front prototype` wins the open
// level of the prototype board; `front play N` opens "Play" on level N.
void Front(Player& player, Arguments& arguments) {
  const std::string what = arguments.Word();
  if (what == "play") {
    // From "Play" itself, the level open now has to go before the new one counts.
    const Ref<GamePlayManager> before = GamePlayManager::Instance();
    PlayFrontEndLevel(arguments.Integer());
    if (!player.WaitUntil([&before] { return !before && GamePlayManager::Instance(); })) {
      Fail("\"Play\" does not open from {}", Scenes::Current());
    }
    return;
  }
  if (what == "win") return PlayTo(player, true);
  if (what == "lose") return PlayTo(player, false);
  if (what == "prototype") return WinPrototype(player);
  Fail("front takes win, lose, prototype or play, not \"{}\"", what);
}

const Word<Command> kFront("front", {Front});

}  // namespace
}  // namespace pelmora::drive
