#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/system/run_records.h"

namespace pelmora {
class Image;
}

namespace pelmora::classic {

class AdTile;

// A 6 × 6 grid of tiles of seven kinds: three taps on one kind take those tiles away, a tap on another kind starts
// over.
class AdMode : public Component {
 public:
  // This run's, once one is made.
  static Ref<AdMode> Instance() { return ThisRun().instance; }
  static constexpr int kSide = 6;
  static constexpr int kKinds = 7;
  static constexpr float kPitch = 1.75f;

  explicit AdMode(Template tile, float unit) : tile(std::move(tile)), unit(unit) {}

  void TileSelected(int type, AdTile& tapped);
  const std::vector<Ref<AdTile>>& SelectedTiles() const { return selectedTiles; }
  Ref<AdTile> At(int column, int row) const { return adTiles[column][row]; }

 private:
  struct Run {
    Ref<AdMode> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;

  Template tile;
  float unit;
  Ref<AdTile> adTiles[kSide][kSide];
  std::vector<Ref<AdTile>> selectedTiles;
};

// One tile of the grid.
class AdTile : public Component {
 public:
  AdTile(Link<Image> icon, Link<Node> boder) : icon(icon), boder(boder) {}

  int type = 0;

  void InIt(int kind);
  void UnSelected() const { boder->SetActive(false); }
  void ChangeIcon(const std::string& sprite);

 private:
  void OnCreate() override;
  void OnPressed();

  Link<Image> icon;
  Link<Node> boder;
};

// The picture of each of the grid's kinds.
const std::vector<std::string>& AdTileSprites();

}  // namespace pelmora::classic
