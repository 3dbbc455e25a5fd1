#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace pelmora {

class Canvas;
class Graphic;
class Particles;
struct ItemData;
struct LevelDataConfigs;

// The board's part of the scene: its floors and its bar, the kinds in play, and the fit of it all to the screen.
class GameLevelScene : public Component {
 public:
  struct Links {
    // Lowest first. A floor has no children but its tiles.
    std::vector<Ref<Node>> listFloors;
    // Holds the tiles of the crane row, and the marker of its start.
    Link<Node> craneGroup;
    Link<Node> craneStart;
    // Holds the places of the bar.
    Link<Node> slotParent;
    Template itemTileSlotTemplate;
    Template itemTileTemplate;

    Link<Node> slotGroupTrans;
    // The bar's tray.
    Link<Canvas> bgSprite;
    Link<Node> glowSlotObj;

    // On the HUD: where the bar sits, the top and the bottom of the board's area, and the stars in order of loss.
    Link<Node> slotRect;
    Link<Node> highB;
    Link<Node> lowB;
    std::vector<Ref<Graphic>> stars;

    Link<Particles> sparkleEff;
    Link<Node> winEff;
  };

  explicit GameLevelScene(Links ui) : ui(std::move(ui)) {}

  // Draws the kinds of this play.
  void Init(const LevelDataConfigs& level);
  const ItemData& KindAt(int index) const { return *listItemDataOnMaps.at(index); }

  const std::vector<Ref<Node>>& ListFloors() const { return ui.listFloors; }
  Node& CraneGroup() const { return *ui.craneGroup; }
  Node& CraneStart() const { return *ui.craneStart; }
  Node& SlotParent() const { return *ui.slotParent; }
  const Template& ItemTileTemplate() const { return ui.itemTileTemplate; }
  const Template& ItemTileSlotTemplate() const { return ui.itemTileSlotTemplate; }

  // Takes the world positions of all tiles, before the fit.
  void Measure(const std::vector<Vec2>& tiles);
  // Fits the camera to the board, centres the board and puts the bar in its place on the HUD.
  void ConvertSlotGroupPosition();

  // Lifts the bar above a tutorial's shade, and puts it back.
  void SetLayerUIBG();
  void SetLayerDefaultBG();

  // True when the glow of a nearly full bar comes on.
  bool ShowBar(bool isNearlyFull);
  void ShakeBar();
  void ShowStars(int count);
  void SparkleAt(Vec2 worldPosition);
  void Celebrate();

 private:
  void OnLateFrame() override;
  void LoadItemDataOnMap(int kinds);

  Links ui;
  std::vector<const ItemData*> listItemDataOnMaps;

  // The extents of the tiles' centres in the world, while the board stood at `measuredY`.
  float minY = 0;
  float maxY = 0;
  float lvWidth = 0;
  float measuredY = 0;
  // The screen of the last fit, if there was one.
  Vec2 fittedScreen;
};

}  // namespace pelmora
