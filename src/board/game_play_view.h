// The pieces of the gameplay scene, and what they share.
#pragma once

#include <vector>

#include "engine/graphics/graphic.h"
#include "engine/scene/template.h"

namespace pelmora {

class GameLevelScene;
class GamePlayController;
class GameScene;
class ItemController;
class ItemShowFarmeController;

// Heights on the HUD, in canvas units from the bottom of the screen. The banner has the lowest 150.
constexpr float kBoosterRowY = 248;
constexpr float kBarY = 448;
constexpr float kCraneRowY = 616;
constexpr float kBoardBottomY = 716;
// The bar's eighth place, from the middle of the screen's lower edge.
constexpr Vec2 kExtraSlotPlace{441, kBarY + 5};

// The landscape behind a level. It changes as the campaign goes on.
void MakeBackdrop(int level);

Template ItemTileTemplate();

// The slot bar and the crane row. They lie in the world, with the tiles.
struct BarParts {
  Node& group;
  Node& tray;
  Node& glow;
  Node& slotParent;
  Node& craneGroup;
  Node& craneStart;
};
BarParts MakeBar();

struct HudParts {
  GameScene& gameScene;
  // The canvas, on the layer UI.
  Node& root;
  Node& slotRect;
  Node& highB;
  Node& lowB;
  // In the order in which they are lost.
  std::vector<Ref<Graphic>> stars;
};
HudParts MakeHud(const BarParts& bar);

GameLevelScene& MakeBoard(const BarParts& bar, const HudParts& hud);

// Where a board fits on any HUD: the bar's place, the top and the bottom of the board's area, and the star timer's
// stars, if it shows them.
struct BoardFrame {
  Node& root;
  Node& slotRect;
  Node& highB;
  Node& lowB;
  std::vector<Ref<Graphic>> stars;
};
GameLevelScene& MakeBoard(const BarParts& bar, const BoardFrame& frame);

ItemController& MakeBoosters(Node& root, Node& hud);
ItemShowFarmeController& MakeChallengeBanners(Node& hud);
// Fills the controller's seven tutorial links.
void MakeTutorials(GamePlayController& play, Node& hud);

// The developer's panel, which F1 opens.
void MakeCheatPanel(Node& hud);

}  // namespace pelmora
