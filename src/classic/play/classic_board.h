#pragma once

#include <optional>
#include <vector>

#include "classic/play/tile_rules.h"
#include "engine/core/signal.h"
#include "engine/scene/template.h"

namespace pelmora {
class Image;
struct LevelDataConfigs;
}  // namespace pelmora

namespace pelmora::classic {

// NOLINTBEGIN(readability-identifier-naming): the front end's established names, listed in docs/glossary.md.

// One tile on screen: it knows its place in the rules and shows whether it is free.
class BoardTileView : public Component {
 public:
  struct Links {
    Link<Image> icon;
    Link<Node> shadow;
  };

  explicit BoardTileView(const Links& ui) : ui(ui) {}

  int index = -1;
  void SetKind(int kind);
  void SetCovered(bool isCovered) const;

 private:
  Links ui;
};

// The board of the front end's game screen: a level file's tiles, stacked in floors, and a bar of seven. It tells
// when the level is won or lost, and gives the play screen its boosters.
class ClassicBoard : public Component {
 public:
  struct Links {
    // The tiles are laid out to fit this area.
    Link<Node> boardArea;
    // Seven places, from the left.
    std::vector<Ref<Node>> barPlaces;
    Template tileTemplate;
  };

  explicit ClassicBoard(Links ui) : ui(std::move(ui)) {}

  Signal<> won;
  Signal<> lost;
  Signal<> matched;

  // Lays out a level; the kinds of the file are dealt to pictures at random.
  void Load(const LevelDataConfigs& level);
  const TileRules& Rules() const { return *rules; }
  bool IsLoaded() const { return rules.has_value(); }
  bool IsIdle() const { return moving == 0; }
  // Taps are taken only while the board plays.
  void SetPlaying(bool value) { isPlaying = value; }
  bool IsPlaying() const { return isPlaying; }
  // The tile's view, or none once it has gone.
  Ref<BoardTileView> TileView(int tile) const { return views.at(tile); }

  void Tap(int tile);
  bool Undo();
  bool Hint();
  bool Shuffle();
  // Frees places of the bar for a second chance, and plays on.
  void Revive(int places);

 private:
  void OnFrame() override;
  Vec2 BoardPosition(const BoardTile& tile) const;
  void SendToBar(int tile);
  void ArrangeBar();
  void Refresh();
  Routine Merge(std::vector<int> tiles);
  void CheckEnd();

  Links ui;
  std::optional<TileRules> rules;
  std::vector<Ref<BoardTileView>> views;
  // The picture of each kind of the file.
  std::vector<int> pictures;
  Vec2 origin;
  float unit = 1;
  int moving = 0;
  bool isPlaying = false;
  bool hasEnded = false;
  bool isDirty = false;
};

// NOLINTEND(readability-identifier-naming)

}  // namespace pelmora::classic
