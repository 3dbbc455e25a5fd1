/*
 * Builds the node trees of the slot bar and the board, and links them into one GameLevelScene.
 * MakeBar has to run first, since MakeBoard takes its parts by reference and then adds the floors,
 * the sparkle and the win effect. Bar and board are separate roots, while the win effect hangs
 * from the HUD's root. The glow and the win effect start inactive and the sparkle does not play by
 * itself, so all three wait for a later call.
 */
#include "board/game_level_manager.h"
#include "board/game_level_scene.h"
#include "board/game_play_view.h"
#include "board/item_tile.h"
#include "board/item_tile_slot.h"
#include "engine/graphics/canvas.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

constexpr int kFloors = 10;

// The bar is laid out in canvas units, of which this many make one unit of its group.
constexpr float kCanvasUnitsPerBarUnit = 84;
// Eight places take 8 * 126 = 1008 of the tray's 1080 units, which leaves 36 at each end. The
// eighth is centred at -63 + 4 * 126 = 441, the x of kExtraSlotPlace, so the two must change
// together.
constexpr float kPlaceWidth = 126;
constexpr float kPlaceY = 11;
constexpr Vec2 kTraySize{1080, 220};
// The tray shows eight places, so the middle one of the first seven lies half a place to the left.
constexpr float kMiddlePlaceX = -kPlaceWidth / 2;
// Behind any tile that a tutorial has left on the tray's layer and order.
constexpr float kTrayDepth = 1000;

// A group whose units are those of the tiles.
Node& AddRow(Node& bar, std::string name, float y) {
  // The scale makes a tile, TILE_SIZE units wide in the row, span exactly one place of 126 canvas
  // units.
  return bar.AddChild(std::move(name), {.at = {kMiddlePlaceX, y}}).SetScale(kPlaceWidth / ItemTile::TILE_SIZE);
}

Node& AddGlow(Node& tray) {
  Image& glow = skin::Picture(tray, "glowSlotObj", {.at = {0, 3}, .size = {1140, 274}, .sprite = "board/tray_glow"});
  // One pulse, down to 0.25 and back, takes 0.9 s.
  glow.Tween().Fade(0.25f, 0.45f).Ease(Ease::InOutSine).Loops(kEndless, Loop::Yoyo);
  return glow.GetNode().SetActive(false);
}

Particles& AddSparkle(Node& parent) {
  auto& sparkle = parent.AddChild("sparkleEff")
                      .Add<Particles>(ParticleStyle{
                          .sprites = {"fx/sparkle", "fx/dot"},
                          .colors = {kWhite, skin::kSunlight},
                          .burst = 8,
                          .duration = 0,
                          .lifetime = {0.3f, 0.5f},
                          .speed = {2.5f, 5.5f},
                          .area = {0.6f, 0.6f},
                          .drag = 4,
                          .spin = {-200, 200},
                          .size = {0.25f, 0.55f},
                          .sizeOverLife = {0.6f, 1, 0},
                          .playOnEnable = false,
                          .leaveBehind = true,
                      });
  sparkle.SetSorting(Sorting{Layer::Crane, -1});
  return sparkle;
}

Node& AddWinEffect(Node& hud) {
  Node& group = skin::Group(hud, "winEff").SetActive(false);
  skin::Emitter(group, "stars", {.at = {0, 220}, .size = 1000, .effect = skin::Effect::Burst});
  for (const float side : {-1.0f, 1.0f}) {
    skin::Emitter(group, "confetti", {.at = {side * 380, -150}, .size = 1100, .effect = skin::Effect::Confetti})
        .GetNode()
        .SetRotation(side * 16);
  }
  return group;
}

}  // namespace

BarParts MakeBar() {
  Node& group = Node::MakeRoot("slotGroupTrans");
  Node& bar = group.AddChild("bar").SetScale(1 / kCanvasUnitsPerBarUnit);
  Node& tray = skin::Picture(bar, "tray", {.size = kTraySize, .sprite = "board/tray"}).GetNode().SetDepth(kTrayDepth);
  // MakeBoard fetches this canvas and dereferences the result, so the tray must have it by then.
  tray.Add<Canvas>(Sorting{Layer::Default, 0});
  // Made ahead of the list below, where both the row and the marker inside it are needed. It lies
  // 616 - 448 = 168 canvas units above the bar, which is 2 units of the group.
  Node& craneGroup = AddRow(bar, "CraneGroup", kCraneRowY - kBarY);
  return {
      .group = group,
      .tray = tray,
      .glow = AddGlow(tray),
      .slotParent = AddRow(bar, "slotParentTranform", kPlaceY),
      .craneGroup = craneGroup,
      .craneStart = craneGroup.AddChild("startCranePos", {.at = ItemTileSlot::PositionOf(0)}),
  };
}

GameLevelScene& MakeBoard(const BarParts& bar, const HudParts& hud) {
  return MakeBoard(bar, BoardFrame{hud.root, hud.slotRect, hud.highB, hud.lowB, hud.stars});
}

GameLevelScene& MakeBoard(const BarParts& bar, const BoardFrame& frame) {
  Node& root = Node::MakeRoot("Board");
  // A floor's index is its place among these children.
  std::vector<Ref<Node>> floors;
  // The floors are added before AddSparkle gives the root another child, so they take the indices
  // 0 to 9, with Floor1 at 0.
  for (int i = 1; i <= kFloors; ++i) floors.emplace_back(root.AddChild("Floor" + std::to_string(i)));

  return root.Add<GameLevelScene>(GameLevelScene::Links{
      .listFloors = floors,
      .craneGroup = bar.craneGroup,
      .craneStart = bar.craneStart,
      .slotParent = bar.slotParent,
      .itemTileSlotTemplate = {"ItemTileSlot", [](Node& slot) { slot.Add<ItemTileSlot>(); }},
      .itemTileTemplate = ItemTileTemplate(),
      .slotGroupTrans = bar.group,
      .bgSprite = *bar.tray.Get<Canvas>(),
      .glowSlotObj = bar.glow,
      .slotRect = frame.slotRect,
      .highB = frame.highB,
      .lowB = frame.lowB,
      .stars = frame.stars,
      .sparkleEff = AddSparkle(root),
      .winEff = AddWinEffect(frame.root),
  });
}

}  // namespace pelmora
