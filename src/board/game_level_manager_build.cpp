/*
 * Builds the board from a level record and deals it. Init makes and measures the tiles, and a
 * routine then gives each one its picture, drops them one after another and waits for all to land
 * before play starts. listItemTileDatas holds the tiles in file order, and a tile's index there
 * also names its node. The order in Init matters: the scene's kinds, the board's scale and
 * position, the tiles, and last the fit of camera and bar, which uses their measured extent.
 */
#include <array>
#include <string_view>
#include <tuple>

#include "board/board_owner.h"
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/game_play_controller.h"
#include "board/item_tile.h"
#include "board/level_data_configs.h"
#include "board/take_at_random.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/graphics/screen.h"

namespace pelmora {
namespace {

constexpr float kBoardScale = 1.25f;
constexpr float kDropInterval = 0.01f;
// What a board sounds in play, each first heard while tiles are moving.
constexpr std::array<std::string_view, 4> kSoundsOfPlay = {"tile_pick", "tile_land", "merge", "warning"};

}  // namespace

GameLevelManager& GameLevelManager::Get() { return *GamePlayController::Instance()->currentLevel; }

void GameLevelManager::Init(const LevelDataConfigs& level) {
  AudioSource::ReadLengthsAhead(kSoundsOfPlay);
  gameLevelScene->Init(level);
  // Has to precede the tiles, because the world positions measured from them include this scale
  // and position.
  LevelSetting(level);
  totalTile = doneTile = 0;
  owner->ShowMode(idHardMode);
  ReadDataTileMap(level);
  isStartCountdown = true;
  gameLevelScene->ConvertSlotGroupPosition();
}

void GameLevelManager::LevelSetting(const LevelDataConfigs& level) {
  idHardMode = level.idHardMode;
  GetNode().SetScale(kBoardScale).SetPosition(level.PositionOn(Screen::Size()));
}

void GameLevelManager::ReadDataTileMap(const LevelDataConfigs& level) {
  const bool isShuffled = IsShuffledLevel(owner->CampaignLevel());
  InitTileIDList(level);
  std::vector<Vec2> worldPositions;
  for (const TilePosition& entry : level.listTilePosition) {
    auto& tile =
        gameLevelScene->ItemTileTemplate().Make<ItemTile>(gameLevelScene->ListFloors().at(entry.Floor()).Get());
    tile.JoinLevel(*this);
    worldPositions.push_back(tile.GetNode().SetPosition({entry.x, entry.y}).WorldPosition());
    // A shuffled level draws the kind from the pool, a fixed one takes it from the file. Either
    // way it is an index for KindAt.
    listItemTileDatas.push_back({tile, isShuffled ? TakeAtRandom(tileID) : entry.Kind()});
    ++totalTile;
  }
  gameLevelScene->Measure(worldPositions);
  GenerateItemData();
}

void GameLevelManager::InitTileIDList(const LevelDataConfigs& level) {
  tileID = MakeKindPool(level.listItemOnMap, static_cast<int>(level.listTilePosition.size()));
}

void GameLevelManager::GenerateItemData() {
  // The board's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("GenerateItemDataGenerateItemData:{}", totalTile);
  StartRoutine(FloorGenerateItemTileDatas());
}

Routine GameLevelManager::FloorGenerateItemTileDatas() {
  Log::Debug("FloorGenerateItemTileDatas");
  const bool hasTutorial = CheckIsHaveTut();
  for (int i = 0; i < totalTile; ++i) {
    const auto& [tile, kind] = listItemTileDatas[i];
    Node& node = tile->GetNode().SetName(std::to_string(i));
    tile->InitTile(i, i + 1, node.Parent()->SiblingIndex(), node.Position(), i, &gameLevelScene->KindAt(kind));
    // With 30 tiles, entries 27, 28 and 29 become the tutorial's triple.
    if (hasTutorial && i >= totalTile - kMatchSize) tutMatch3Tiles.push_back(tile);
  }
  owner->OnDealt();

  owner->PlayBoardSound("deal");
  // From left to right, a hundredth of a second apart: 100 tiles take about a second to be sent on
  // their way.
  for (const TileData& entry : SortTilesByPosition(listItemTileDatas, false)) {
    entry.itemTile->ShowTile();
    co_await Seconds(kDropInterval);
  }
  // Each tile has to report its landing once through CountLandedTile. With a report too few, play
  // would not start.
  co_await Until([this] { return showTileCount == totalTile; });
  StartPlay();
}

void GameLevelManager::StartPlay() { owner->OnStartPlay(); }

GameLevelManager::Tiles GameLevelManager::ExistingTiles() const {
  Tiles tiles;
  for (const TileData& entry : listItemTileDatas) {
    if (entry.itemTile) tiles.push_back(entry.itemTile);
  }
  return tiles;
}

Ref<ItemTile> GameLevelManager::GetNullDataItemTile() const {
  for (const Ref<ItemTile>& tile : ExistingTiles()) {
    if (!tile->GetItemData()) return tile;
  }
  return nullptr;
}

std::vector<TileData> GameLevelManager::SortTilesByPosition(const std::vector<TileData>& tiles, bool isFirstY) {
  std::vector<std::tuple<float, float, size_t>> ranks;
  for (const TileData& entry : tiles) {
    // The tile is read without a test, so the caller must leave out entries whose tile has been
    // matched.
    const Vec2 at = entry.itemTile->GetNode().WorldPosition();
    ranks.emplace_back(isFirstY ? at.y : at.x, isFirstY ? at.x : at.y, ranks.size());
  }
  std::ranges::sort(ranks);
  std::vector<TileData> sorted;
  for (const auto& [first, second, index] : ranks) sorted.push_back(tiles[index]);
  return sorted;
}

void GameLevelManager::Shuffle(std::vector<TileData>& list, int subNum) {
  // For 10 entries and a subNum of 3, count runs from 7 down to 2, and the swaps stay within
  // entries 0 to 6. A subNum as large as the list changes nothing.
  for (int count = static_cast<int>(list.size()) - subNum; count > 1; --count) {
    std::swap(list[count - 1], list[Random::Range(0, count)]);
  }
}

}  // namespace pelmora
