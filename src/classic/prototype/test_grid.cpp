/*
 * Runs a tap-to-match game on a square grid. AdMode fills the grid with tiles of random kinds; a
 * tapped tile lights its border and reports to the run's AdMode, which gathers the taps in
 * selectedTiles, hides the tiles once three taps agree and releases them all on a mismatch. Tiles
 * find the grid through AdMode::Instance(), so without one a tap does no more than light the
 * border.
 */
#include "classic/prototype/test_grid.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "engine/ui/button.h"

namespace pelmora::classic {
namespace {

constexpr int kMatch = 3;
constexpr float kTileScale = 0.8f;

}  // namespace

const std::vector<std::string>& AdTileSprites() {
  // The index is the tile's kind, so the list needs kKinds entries: InIt reads it with at(), which
  // throws for a kind past the end.
  static const std::vector<std::string> sprites{"Sprite/fruits/1", "Sprite/fruits/3",  "Sprite/fruits/6",
                                                "Sprite/fruits/9", "Sprite/fruits/11", "Sprite/fruits/14",
                                                "Sprite/fruits/17"};
  return sprites;
}

void AdMode::OnCreate() {
  // The first grid of a run keeps the place; a later one takes it only when the reference tests
  // empty.
  if (!ThisRun().instance) ThisRun().instance = this;
  selectedTiles.clear();
  for (int i = 0; i < kSide; ++i) {
    for (int j = 0; j < kSide; ++j) {
      AdTile& made = tile.Make<AdTile>(&GetNode());
      adTiles[i][j] = made;
      const int kind = Random::Range(0, kKinds);
      Log::Debug("{}", kind);
      made.EnsureCreated();
      made.InIt(kind);
      made.GetNode().SetScale(kTileScale);
      // Columns grow to the right and rows downward: tile (5, 5) lands at (3.75, -1.75) before the
      // unit scales it.
      made.GetNode().SetPosition(Vec2(static_cast<float>(i) * kPitch - 5, static_cast<float>(j) * -kPitch + 7) * unit);
    }
  }
}

// The new tap is stored first and the whole list is then checked against its kind. After two taps
// on kind 4, a tap on kind 2 fails at the first entry and releases all three, so the 2 does not
// begin a new set.
void AdMode::TileSelected(int type, AdTile& tapped) {
  selectedTiles.emplace_back(tapped);
  int count = 0;
  for (const Ref<AdTile>& selected : selectedTiles) {
    if (!selected || selected->type != type) {
      for (const Ref<AdTile>& other : selectedTiles) {
        if (other) other->UnSelected();
      }
      selectedTiles.clear();
      // Leaving at once is required: the outer loop is walking the vector that has just been
      // cleared.
      return;
    }
    // The tally is raised inside this argument, so the match test below depends on the line even
    // when nobody reads the log.
    Log::Debug("count {}", ++count);
  }
  if (count >= kMatch) {
    for (const Ref<AdTile>& selected : selectedTiles) {
      if (selected) selected->GetNode().SetActive(false);
    }
    selectedTiles.clear();
  }
}

void AdTile::OnCreate() { GetNode().GetInChildren<Button>()->pressed.Listen({this, &AdTile::OnPressed}); }

void AdTile::InIt(int kind) {
  type = kind;
  icon->SetSprite(Sprite(AdTileSprites().at(kind)));
  boder->SetActive(false);
}

void AdTile::ChangeIcon(const std::string& sprite) { icon->SetSprite(Sprite(sprite)); }

void AdTile::OnPressed() {
  // Lit before the report, because TileSelected may put the border out again on a mismatch.
  boder->SetActive(true);
  if (AdMode::Instance()) AdMode::Instance()->TileSelected(type, *this);
}

}  // namespace pelmora::classic
