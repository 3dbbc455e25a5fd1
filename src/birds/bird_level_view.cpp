#include "birds/bird_items.h"
#include "birds/bird_line.h"
#include "birds/extral_play_controller.h"
#include "birds/level.h"
#include "birds/lightning.h"
#include "birds/return_controller.h"
#include "birds/slot_controller.h"
#include "board/board_owner.h"
#include "board/boosters/item_controller.h"
#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/game_play_view.h"
#include "board/game_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

// The house stands where the tile bar would, in world units.
constexpr Vec2 kHouseAt{0, -8.45f};
constexpr Vec2 kHouseSize{6.2f, 3.3f};
constexpr std::array kPlaceX{-1.2f, 1.2f};
constexpr float kPlaceY = -0.95f;
constexpr float kPlaceMiddle = 1.1f;
constexpr std::array kPlaceLayers{20, 40};
constexpr Vec2 kWarningAt{0, 2.3f};
constexpr float kWarningSize = 1.2f;
// In canvas units, beside the house.
constexpr Vec2 kSendBackAt{410, kBarY + 20};
constexpr Vec2 kClockAt{30, -180};
constexpr Vec2 kClockSize{300, 80};
// How far inside the screen's edges the garden ends, and where the house begins. At the sides, as far as a bird reaches
// from its perch, tail first, so that a bird on the outermost perch stays wholly on screen whichever way it faces.
constexpr float kSideInset = 1.37f;
constexpr float kTopInset = 6.6f;
constexpr float kGardenBottom = -6.4f;
constexpr float kBoltTop = 16;
constexpr Color kBoltColor = Color::Hex(0xC9F0FF);
constexpr int kBoltOrder = 2000;
// The lessons' notes stand at order 10 of their layer.
constexpr int kFloatsOrder = 20;

std::array<Vec2, 4> GardenCorners() {
  const Rect view = Camera::View();
  const float left = view.min.x + kSideInset;
  const float right = view.max.x - kSideInset;
  const float top = view.max.y - kTopInset;
  return {Vec2{left, top}, Vec2{right, top}, Vec2{left, kGardenBottom}, Vec2{right, kGardenBottom}};
}

SlotController& MakeHouse(Node& garden) {
  Node& house = garden.AddChild("house", {.at = kHouseAt});
  Node& shaking = house.AddChild("houseParent");
  shaking.AddChild("picture", {.size = kHouseSize}).Add<Image>("garden/house").SetSorting(Sorting{Layer::Crane, 0});
  std::vector<Ref<SlotTran>> places;
  for (size_t i = 0; i < kPlaceX.size(); ++i) {
    Node& place = shaking.AddChild(fmt::format("place{}", i), {.at = {kPlaceX[i], kPlaceY}});
    places.emplace_back(place.Add<SlotTran>(SlotTran::Links{
        .posMiddle = place.AddChild("posMiddle", {.at = {0, kPlaceMiddle}}),
        .posTrans = place,
        .indexLayer = kPlaceLayers[i],
    }));
  }
  std::vector<Ref<Node>> marks;
  for (const float side : {-1.0f, 1.0f}) {
    Node& mark = house.AddChild(
        "warningMark", {.at = {kWarningAt.x + side * 2.4f, kWarningAt.y}, .size = {kWarningSize, kWarningSize}});
    mark.Add<Image>("garden/warning").SetSorting(Sorting{Layer::Hover, 100});
    mark.SetRotation(side * -12);
    marks.emplace_back(mark.SetActive(false));
  }
  return house.Add<SlotController>(
      SlotController::Links{.slots = places, .warningScaleObj = marks, .houseParent = shaking});
}

CanvasGroup& MakeBlackCover(Node& hud) {
  Node& cover = hud.AddChild("panelBlack");
  cover.Stretch();
  cover.Add<Image>(Sprite(), kBlack);
  cover.SetSiblingIndex(0);
  return cover.Add<CanvasGroup>();
}

Node& MakeWinSweep(Node& hud) {
  Node& group = skin::Group(hud, "fxWinsPre").SetActive(false);
  skin::Emitter(group, "leaves", {.at = {0, 300}, .size = 1200, .effect = skin::Effect::Confetti});
  skin::Emitter(group, "glints", {.at = {0, 300}, .size = 900, .effect = skin::Effect::Sparkle});
  return group;
}

Label& MakeClock(Node& hud) {
  Node& clock = hud.AddChild("clock", {.at = kClockAt, .size = kClockSize, .anchor = anchor::kTop});
  skin::Picture(clock, "plate", {.size = kClockSize, .sprite = "ui/pill"}).SetTint(Color::Hex(0x2B4C7E, 0.85f));
  skin::Icon(clock, "icon", {.at = {-104, 0}, .size = 64, .sprite = "icon/clock"});
  return skin::Number(clock, "timePlayTxt", {.at = {30, 0}, .size = {190, 70}, .on = skin::On::Dark, .fontSize = 52});
}

// Above the lessons' notes, which may stand where a pair meets, and beneath the popups.
Node& MakeFloats(Node& hud) {
  Node& floats = hud.AddChild("floats");
  floats.Add<Canvas>(Sorting{Layer::Tut, kFloatsOrder});
  return floats;
}

std::vector<Ref<AutoFlickLightning>> MakeBolts() {
  std::vector<Ref<AutoFlickLightning>> bolts;
  for (int i = 0; i < 2; ++i) {
    Node& bolt = Node::MakeRoot(fmt::format("lightning{}", i));
    bolt.SetSize({100, 100});
    AutoFlickLightning& flash = bolt.Add<AutoFlickLightning>(kBoltColor);
    flash.SetSorting(Sorting{Layer::Hover, kBoltOrder});
    bolts.emplace_back(flash);
  }
  return bolts;
}

void MakeBoosters(GamePlayController& play, Node& node) {
  const std::vector<Ref<AutoFlickLightning>> bolts = MakeBolts();
  using Place = ItemBase::GetPlace;
  // The buttons spend the player's own stock; a booster found by its kind is the first in this list, so the
  // buttons' come before those chosen ahead of the level. The revive's strikes are free, and use the last.
  play.itemController->SetItems({
      node.Add<LightElectricItemInGame>(GiftType::LightElectricItem, Place::GamePlayUI, bolts, kBoltTop),
      node.Add<AddTimeItem>(GiftType::AddTimeItem, Place::GamePlayUI),
      node.Add<LightElectricItem>(GiftType::LightElectricItem, Place::SellectLevel, bolts, kBoltTop),
      node.Add<AddTimeItem>(GiftType::AddTimeItem, Place::SellectLevel),
      node.Add<LightElectricItemInGame>(GiftType::LightElectricInGame, Place::Gadern, bolts, kBoltTop),
  });
}

// The tile board's pieces that a bird level has no use for.
void HideBoard(const HudParts& hud) {
  for (const std::string_view name : {"slotGroupTrans", "Board"}) {
    for (Node* root : World::Roots()) {
      if (root->Name() == name) root->SetActive(false);
    }
  }
  if (Node* timer = hud.root.Find("timer")) timer->SetActive(false);
}

// The level and what stands beside it. It reaches the campaign through the board's owner, and the board's lessons and
// boosters reach its clock.
Level& MakeLevel(GamePlayController& play, Node& node, SlotController& house, float timePlayRequire) {
  Level& level = node.Add<Level>(house, timePlayRequire);
  level.owner = play.currentLevel->Owner();
  level.returnController = node.Add<ReturnController>();
  level.extralPlayController = node.Add<ExtralPlayController>(level);
  play.levelClock = node.Add<BirdLevelClock>(level);
  play.startsAfterLevel.emplace_back(level.returnController.Get(), &ReturnController::Init);
  play.startsAfterLevel.emplace_back(level.extralPlayController.Get(), &ExtralPlayController::Init);
  return level;
}

}  // namespace

void MakeBirdLevel(GamePlayController& play, const HudParts& hud) {
  Node& node = play.GetNode().AddChild("Level");
  if (!BirdLine::IsOn()) {
    MakeLevel(play, node, node.Add<SlotController>(), GameLevelManager::timePlayRequire);
    return;
  }
  Node& garden = Node::MakeRoot("Garden");
  SlotController& house = MakeHouse(garden);
  Level& level = MakeLevel(play, node, house, 0.0f);
  play.levelInPlay = level;

  Level::Garden parts{
      .birdParent = garden.AddChild("Birds"),
      .parentMap = garden.AddChild("parentMap"),
      .panelBlack = MakeBlackCover(hud.root),
      .fxWinsPre = {MakeWinSweep(hud.root)},
      .floatParent = MakeFloats(hud.root),
      .screenCorners = GardenCorners,
  };
  for (int kind = 0; kind < kBirdKinds; ++kind) parts.birdsTemplate.push_back(BirdTemplatePath(kind));
  level.SetGarden(std::move(parts));

  play.gameScene->SetTimePlayLabel(MakeClock(hud.root));
  Button& sendBack = skin::RoundButton(
      hud.root, "sendBackBtn",
      {.at = kSendBackAt, .size = 132, .anchor = anchor::kBottom, .tone = skin::Tone::Orange, .icon = "icon/undo"});
  sendBack.clicked.Listen(
      {play.gameScene.Get(), [] { GamePlayController::Instance()->gameScene->OnClickRemoveSlot(); }});
  MakeBoosters(play, node);
  MakeBirdTutorials(play, hud.root);
  HideBoard(hud);
}

}  // namespace pelmora
