#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/item_tile.h"
#include "board/item_tile_slot.h"
#include "board/level_data_configs.h"
#include "engine/storage/assets.h"
#include "support/game_test.h"

namespace pelmora {

// The whole game, on a level that the test lays out.
class BoardTest : public GameTest {
 protected:
  // A level with no tutorial, no offer and no shuffle.
  static constexpr int kLevel = 61;

  // One floor of tiles, eight to a row, with a letter for the kind of each: "ABBA" gives the kinds 0, 1, 1 and 0.
  static LevelDataConfigs Flat(std::string_view kinds) {
    LevelDataConfigs level{.listItemOnMap = kTileKinds};
    for (int i = 0; const char kind : kinds) {
      const Vec2 at = Vec2(i % 8 - 3.5f, i / 8) * 1.4f;
      level.listTilePosition.push_back({at.x, at.y, 0, static_cast<float>(kind - 'A')});
      ++i;
    }
    return level;
  }

  void Open(const LevelDataConfigs& level, int number = kLevel) {
    OpenFile(ToJsonText(level), number);
    Play("until state Playing");
  }

  // Opens the level with this text for its file, or with no file.
  void OpenFile(const std::optional<std::string>& text, int number = kLevel) {
    namespace fs = std::filesystem;
    if (Assets::Root() != assets.Path()) {
      for (const fs::directory_entry& entry : fs::directory_iterator(Assets::Root())) {
        if (entry.path().filename() != "levels") fs::create_symlink(entry, assets.Path() / entry.path().filename());
      }
      fs::create_directories(assets.Path() / "levels/LevelsJson");
      Assets::SetRoot(assets.Path());
      // For a start that leads straight into the first level.
      std::ofstream(Assets::PathOf("levels/LevelsJson/Level1.json")) << ToJsonText(Flat("AAA"));
      Play("config sugget_buyer_config {}\n start");
    }
    const fs::path file = Assets::PathOf(fmt::format("levels/LevelsJson/Level{}.json", number));
    fs::remove(file);
    if (text) std::ofstream(file) << *text;
    Play(fmt::format("level {}", number));
  }

  static GamePlayController& Controller() { return *GamePlayController::Instance(); }
  static GameLevelManager& Board() { return *Controller().currentLevel; }
  // By its place in the file.
  static ItemTile& Tile(int index) { return *Board().ListItemTileDatas().at(index).itemTile; }

  // Two frames each.
  void Tap(std::initializer_list<int> tiles) {
    for (const int index : tiles) player.TapAt(Tile(index).GetNode().WorldPosition());
  }

  // The letters that the tiles in the bar were dealt with, from left to right.
  static std::string Bar() {
    std::string letters;
    for (const Ref<ItemTileSlot>& slot : Board().ListItemSlots()) {
      letters += static_cast<char>('A' + Board().ListItemTileDatas()[slot->Tile().IndexShowTile()].id);
    }
    return letters;
  }

 private:
  TempFolder assets;
};

}  // namespace pelmora
