/*
 * Lays a level's tiles out on screen and carries out taps, boosters, merges and revives, while
 * TileRules decides what is allowed. An action changes the rules first and then brings the views
 * into line; a tile's index is the same in both. A move between board and bar sets `isDirty`, so
 * that the next OnFrame works out the shadows again. `moving` counts the bar moves and merges
 * under way, and a win or loss is looked for only while it is 0.
 */
#include "classic/play/classic_board.h"

#include <algorithm>

#include "board/configs.h"
#include "board/level_data_configs.h"
#include "classic/services/sound_manager.h"
#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"

namespace pelmora::classic {
namespace {

constexpr float kPitch = 1.4f;
constexpr float kLargestTile = 150;
constexpr float kTileSize = 140;
constexpr float kToBarTime = 0.25f;
constexpr float kBackTime = 0.3f;
constexpr float kMergeDelay = 0.25f;
constexpr float kMergeTime = 0.2f;
constexpr int kPictures = 20;

std::string PictureOf(int picture) { return fmt::format("Sprite/fruits/{}", picture); }

}  // namespace

void BoardTileView::SetKind(int kind) { ui.icon->SetSprite(Sprite(PictureOf(kind))); }

void BoardTileView::SetCovered(bool isCovered) const { ui.shadow->SetActive(isCovered); }

void ClassicBoard::Load(const LevelDataConfigs& level) {
  std::vector<BoardTile> tiles;
  for (const TilePosition& tile : level.listTilePosition) {
    tiles.push_back({.at = {tile.x, tile.y}, .floor = tile.Floor(), .kind = tile.Kind()});
  }
  rules.emplace(tiles);
  pictures.clear();
  for (int picture = 1; picture <= kPictures; ++picture) pictures.push_back(picture);
  // Each place swaps with a random one from itself onwards: the first draws from all 20 pictures,
  // the last swap from two. No picture is lost or doubled.
  for (size_t i = 0; i + 1 < pictures.size(); ++i)
    std::swap(pictures[i], pictures[i + Random::Index(pictures.size() - i)]);

  // Starting from opposite extremes lets the first tile set both corners.
  Vec2 low{1e9f, 1e9f};
  Vec2 high{-1e9f, -1e9f};
  for (const BoardTile& tile : tiles) {
    low = {std::min(low.x, tile.at.x), std::min(low.y, tile.at.y)};
    high = {std::max(high.x, tile.at.x), std::max(high.y, tile.at.y)};
  }
  const Vec2 area = ui.boardArea->Size();
  // The corners are tile positions, so one pitch more leaves room for half a tile on either side:
  // x from 0 to 7 gives a span of 8.4.
  const Vec2 span = high - low + Vec2(kPitch, kPitch);
  // The tighter side sets the unit, and the last term keeps tiles from growing past 150. An area
  // of 1000 by 1200 with a span of 8.4 by 9.8 offers 119.0, 122.4 and 107.1, so the cap wins.
  unit = std::min({area.x / span.x, area.y / span.y, kLargestTile / kPitch});
  // Minus the midpoint, which centres the tiles on zero: for x from 0 to 7 it is -3.5, and
  // BoardPosition puts the outer tiles at -3.5 and 3.5 units.
  origin = (low + high) * -0.5f;

  // Lowest floors first, so that higher ones are drawn over them.
  std::vector<int> order(tiles.size());
  for (int i = 0; i < std::ssize(order); ++i) order[i] = i;
  // The index breaks ties within a floor, as this sort does not keep the order of equals by
  // itself.
  std::ranges::sort(order, {}, [&](int tile) { return std::pair(tiles[tile].floor, tile); });
  // Sized beforehand, because the loop makes views in floor order but stores them by tile index.
  views.assign(tiles.size(), {});
  for (const int tile : order) {
    BoardTileView& view = ui.tileTemplate.Make<BoardTileView>(&*ui.boardArea);
    view.index = tile;
    // Kinds 20 apart share a picture: 3 and 23 look the same.
    view.SetKind(pictures[tiles[tile].kind % kPictures]);
    view.GetNode().SetPosition(BoardPosition(tiles[tile])).SetScale(unit * kPitch / kTileSize);
    view.GetNode().GetInChildren<Button>()->clicked.Listen({this, [this, tile] { Tap(tile); }});
    views[tile] = view;
  }
  hasEnded = false;
  Refresh();
}

Vec2 ClassicBoard::BoardPosition(const BoardTile& tile) const { return (tile.at + origin) * unit; }

void ClassicBoard::Tap(int tile) {
  if (!isPlaying || hasEnded || !rules || !rules->CanTake(tile)) return;
  if (!rules->Take(tile)) return;
  PlayFrontSound(&SoundManager::PlaySound_BlockClick);
  SendToBar(tile);
}

void ClassicBoard::SendToBar(int tile) {
  Node& node = views[tile]->GetNode();
  node.SetParent(ui.barPlaces.front()->Parent(), true);
  ArrangeBar();
  isDirty = true;
  // Asked for after ArrangeBar, so that the matched tiles still get their places and glide into
  // the bar before Merge shrinks them.
  if (auto match = rules->TakeMatch()) StartRoutine(Merge(*match));
}

void ClassicBoard::ArrangeBar() {
  const std::vector<int>& bar = rules->Bar();
  for (int place = 0; place < std::ssize(bar); ++place) {
    const Ref<BoardTileView>& view = views[bar[place]];
    if (!view) continue;
    Node& node = view->GetNode();
    ++moving;
    node.KillTweens();
    node.Tween().Scale(ui.barPlaces[place]->Size().x / kTileSize, kToBarTime);
    node.Tween().MoveWorld(ui.barPlaces[place]->WorldPosition(), kToBarTime).Then({this, [this] { --moving; }});
  }
}

Routine ClassicBoard::Merge(std::vector<int> tiles) {
  // The whole merge counts as one movement, so no end is called while matched tiles are still on
  // screen.
  ++moving;
  // As long as kToBarTime, so the last tile has reached the bar before the shrinking starts.
  co_await Seconds(kMergeDelay);
  for (const int tile : tiles) {
    if (const Ref<BoardTileView> view = views[tile]) {
      view->GetNode().Tween().Scale(0, kMergeTime);
    }
  }
  PlayFrontSound(&SoundManager::PlaySound_Clear);
  co_await Seconds(kMergeTime);
  for (const int tile : tiles) {
    // Looked up again after the wait, as a view may have gone in the meantime.
    if (const Ref<BoardTileView> view = views[tile]) view->GetNode().Destroy();
  }
  --moving;
  // Every three of a kind that leaves the bar feeds the piggy bank, as on the main game's board.
  Configs::AddPiggyBank_Coin();
  matched.Post();
  // Closes the gaps the match left and raises `moving` again for the tiles that shift. No wait
  // lies between this and the decrement above, so OnFrame cannot slip in and judge too early.
  ArrangeBar();
}

void ClassicBoard::OnFrame() {
  if (isDirty) Refresh();
  if (rules && !hasEnded && moving == 0) CheckEnd();
}

void ClassicBoard::Refresh() {
  isDirty = false;
  for (const int tile : rules->FloorTiles()) {
    if (views[tile]) views[tile]->SetCovered(rules->IsCovered(tile));
  }
}

void ClassicBoard::CheckEnd() {
  if (rules->IsWon()) {
    hasEnded = true;
    won.Post();
  } else if (rules->IsLost()) {
    // Set before the notice, so that a listener that revives at once is not overruled; it also
    // keeps the notice from being posted again on the next frame.
    hasEnded = true;
    lost.Post();
  }
}

bool ClassicBoard::Undo() {
  if (!isPlaying || !rules) return false;
  const std::optional<int> tile = rules->Undo();
  if (!tile) return false;
  Node& node = views[*tile]->GetNode();
  // The parent changes before the tween below, because BoardPosition is relative to the board
  // area.
  node.SetParent(&*ui.boardArea, true);
  node.KillTweens();
  node.Tween().Scale(unit * kPitch / kTileSize, kBackTime);
  node.Tween().Move(BoardPosition(rules->At(*tile)), kBackTime);
  isDirty = true;
  // The rules have already let the tile go, so this closes up the rest of the bar and does not
  // pull it back.
  ArrangeBar();
  return true;
}

bool ClassicBoard::Hint() {
  if (!isPlaying || !rules) return false;
  const std::vector<int> hint = rules->Hint();
  // The whole hint must fit before any tile is taken. With seven places and five tiles in the bar,
  // a hint of two passes and one of three is refused.
  if (hint.empty() || std::ssize(rules->Bar()) + std::ssize(hint) > TileRules::kBarSize) return false;
  for (const int tile : hint) {
    rules->Take(tile, true);
    views[tile]->GetNode().SetParent(ui.barPlaces.front()->Parent(), true);
  }
  ArrangeBar();
  isDirty = true;
  if (auto match = rules->TakeMatch()) StartRoutine(Merge(*match));
  return true;
}

bool ClassicBoard::Shuffle() {
  if (!isPlaying || !rules) return false;
  std::vector<int> order = rules->FloorTiles();
  if (order.size() < 2) return false;
  for (size_t i = 0; i + 1 < order.size(); ++i) std::swap(order[i], order[i + Random::Index(order.size() - i)]);
  rules->Shuffle(order);
  for (const int tile : rules->FloorTiles()) {
    // The views stay where they are and only change picture. What covers what is unchanged, so
    // `isDirty` is not set.
    views[tile]->SetKind(pictures[rules->At(tile).kind % kPictures]);
    views[tile]->GetNode().Tween().Punch(0.15f, 0.3f);
  }
  return true;
}

void ClassicBoard::Revive(int places) {
  for (const int tile : rules->Revive(places)) {
    Node& node = views[tile]->GetNode();
    node.SetParent(&*ui.boardArea, true);
    node.KillTweens();
    node.Tween().Scale(unit * kPitch / kTileSize, kBackTime);
    node.Tween().Move(BoardPosition(rules->At(tile)), kBackTime);
  }
  ArrangeBar();
  isDirty = true;
  // Left set, it would keep refusing taps and stop OnFrame from looking for the next win or loss.
  hasEnded = false;
}

}  // namespace pelmora::classic
