/*
 * Builds two scenes, a tile board with a tray beneath it and a grid of tiles, along with the tile
 * template each one stamps from. A scene builder makes a root node, gives it a canvas and a
 * backdrop, lays out the parts and then adds the component that runs them, handing over the nodes
 * and the template it works with. Templates and scenes are registered by name as namespace-scope
 * constants, so the name given to Template::At must match the one registered here.
 */
#include "classic/prototype/prototype_board.h"
#include "classic/prototype/test_grid.h"
#include "classic/scenes/scene_names.h"
#include "classic/views/front_look.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/scene/scenes.h"
#include "foundation/localisation/localize.h"

namespace pelmora::classic {
namespace {

using skin::Tone;

constexpr float kTileSize = 130;
constexpr float kGridUnit = 100;
constexpr float kGridTileSize = 200;

// The tile is ten units taller than wide, 130 by 140, and the button takes the same size, so both
// must change together.
void BuildPrototypeTile(Node& root) {
  root.SetPlace({.size = {kTileSize, kTileSize + 10}});
  Button& button = skin::PlainButton(root, "button", {.size = {kTileSize, kTileSize + 10}});
  Node& face = skin::FaceOf(button);
  skin::Picture(face, "plate", {.sprite = "classic/tile"});
  Image& icon = skin::Icon(face, "icon", {.at = {0, 8}, .size = 96});
  Node& shadow = skin::Picture(face, "shadow", {.sprite = "classic/tile_shade"}).GetNode();
  root.Add<ScaleTransision>();
  // The CanvasGroup is added while the arguments are evaluated, so it is on the node before Tile
  // is constructed with it.
  root.Add<Tile>(shadow, icon, root.Add<CanvasGroup>());
}

const RegisteredTemplate kPrototypeTile("classic/PrototypeTile", BuildPrototypeTile);

constexpr float kCursorSize = 56;

void BuildPrototype() {
  Node& root = Node::MakeRoot("Prototype");
  Canvas::AddTo(root, {Layer::UI});
  FrontBackdrop(root);
  Node& board = skin::Group(root, "GameManager", {.at = {0, 120}, .size = {1080, 1100}});
  Node& tray = skin::Group(root, "bar", {.at = {0, 360}, .size = {1080, 170}, .anchor = anchor::kBottom});
  skin::Strip(tray, "tray", {.size = {1080, 170}, .sprite = "ui/pill", .tint = skin::ShadesOf(Tone::Purple).dark});
  Node& places = skin::Group(tray, "places");
  for (int i = 0; i < LevelController::kBarSize; ++i) {
    // Place i lies (i - 3) pitches from the middle of the tray: place 0 at minus three pitches,
    // place 3 at the centre. The row is therefore centred only while kBarSize is 7.
    skin::Picture(places, fmt::format("place{}", i),
                  {.at = {(static_cast<float>(i) - 3) * LevelController::kBarPitch, 0},
                   .size = {136, 136},
                   .sprite = "ui/rounded",
                   .tint = Color(1, 1, 1, 0.16f)});
  }
  KQUIButton& undo =
      KitRoundButton(root, "undoBtn",
                     {.at = {0, 150}, .size = 160, .anchor = anchor::kBottom, .tone = Tone::Teal, .icon = "icon/undo"});

  Node& win = skin::Group(root, "WinPopUp");
  skin::Shade(win);
  skin::Picture(win, "panel", {.size = {760, 640}, .sprite = "ui/panel_purple"});
  skin::Title(win, "title", {.at = {0, 150}, .tone = Tone::Orange, .text = Localize("s_front_cleared")});
  // The stars stand at -170, 0 and 170, and are named from star1, not star0.
  for (int i = 0; i < 3; ++i)
    skin::Icon(win, fmt::format("star{}", i + 1),
               {.at = {static_cast<float>(i - 1) * 170, 0}, .size = 150, .sprite = "classic/star_on"});
  KQUIButton& next = KitButton(
      win, "nextBtn", {.at = {0, -180}, .size = {420, 150}, .tone = Tone::Green, .text = Localize("s_front_next")});
  win.SetActive(false);

  // Takes the popup and the tray by reference, so both must be built first; the two listeners
  // below need the manager in turn.
  GameManager& manager = board.Add<GameManager>(win, tray, Template::At("classic/PrototypeTile"));
  undo.OnPointerClickCallBack_Completed.Listen({&manager, [&manager] {
                                                  // The level is asked for at the tap rather than
                                                  // captured, so Undo reaches whichever one the
                                                  // manager holds then, and a tap with no level does
                                                  // nothing.
                                                  if (const Ref<LevelController> level = manager.Level()) level->Undo();
                                                }});
  next.OnPointerClickCallBack_Completed.Listen({&manager, [&manager] { manager.NextLevel(); }});

  // Above everything, and never in the way of a tap.
  Node& pointer = Node::MakeRoot("MouseCustom");
  // The cursor has a root of its own so that its canvas can use the Overlay layer while the
  // scene's canvas stays on UI.
  Canvas::AddTo(pointer, {Layer::Overlay});
  skin::Icon(pointer, "cursor", {.size = kCursorSize, .sprite = "classic/cursor"}).GetNode().Add<MouseCustom>();
}

void BuildGridTile(Node& root) {
  root.SetPlace({.size = {kGridTileSize, kGridTileSize}});
  Button& button = skin::PlainButton(root, "button", {.size = {kGridTileSize, kGridTileSize}});
  Node& face = skin::FaceOf(button);
  // The border measures 230 against the tile's 200, which leaves a rim of 15 past each edge.
  // AdTile receives its node and switches it on and off to show the selection.
  Node& border =
      skin::Picture(face, "boder",
                    {.size = {kGridTileSize + 30, kGridTileSize + 30}, .sprite = "ui/rounded", .tint = skin::kGold})
          .GetNode();
  skin::Picture(face, "plate", {.sprite = "classic/tile"});
  Image& icon = skin::Icon(face, "icon", {.at = {0, 10}, .size = 140});
  root.Add<AdTile>(icon, border);
}

const RegisteredTemplate kGridTile("classic/AdTile", BuildGridTile);

void BuildGrid() {
  Node& root = Node::MakeRoot("TestGrid");
  Canvas::AddTo(root, {Layer::UI});
  FrontBackdrop(root);
  // The grid's columns run from -5 to 3.75 and its rows from 7 down to -1.75, so its middle lies at (-0.625, 2.625).
  Node& grid = skin::Group(root, "AdMode", {.at = Vec2(0.625f, -2.625f) * kGridUnit, .size = {1080, 1080}});
  // The unit turns the grid's own coordinates into canvas ones: a pitch of 1.75 becomes 175. A
  // tile of 200 drawn at AdMode's scale of 0.8 is 160 wide, so neighbours stand 15 apart.
  grid.Add<AdMode>(Template::At("classic/AdTile"), kGridUnit);
}

const RegisteredScene kPrototypeScene(FrontScenes::kPrototype, BuildPrototype);
const RegisteredScene kGridScene(FrontScenes::kGrid, BuildGrid);

}  // namespace
}  // namespace pelmora::classic
