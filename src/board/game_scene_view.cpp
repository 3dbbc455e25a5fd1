/*
 * Builds the node tree of the gameplay HUD and hands back the references that the board works
 * with. MakeHud first creates the parts whose handles it needs more than once, then gathers them
 * in GameScene::Links together with nodes made on the spot, and adds the GameScene component when
 * its links are complete. The helpers each build one group, such as the stars, a row of places or
 * a mode's tag, and what belongs to a special mode starts hidden.
 */
#include "board/game_play_view.h"
#include "board/game_scene.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/ui/layout.h"
#include "shell/widgets/item_ui_view.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

using skin::Tone;

// Down from the top of the screen.
constexpr float kTitleY = -78;
constexpr float kTimerY = -180;
constexpr float kBoardTopY = -248;

constexpr Sorting kAboveTutorialShades{Layer::UI, 4};

constexpr Vec2 kTimerSize{480, 56};
// Where the stars stand on the timer, in the order in which they are lost.
constexpr std::array kStarMarks{0.6f, 0.3f, 0.0f};

constexpr int kBoosterPlaces = 4;
constexpr float kBoosterPitch = 232;
constexpr int kRequirementPlaces = 4;
constexpr float kRequirementPitch = 170;

std::vector<Ref<Graphic>> AddStars(Node& timer) {
  std::vector<Ref<Graphic>> stars;
  for (const float mark : kStarMarks) {
    // The marks are fractions of the bar's width, measured from its left end: 0.6 of 480 puts the
    // first star at x = 288, 0.3 puts the second at 144, and 0 the last at the edge.
    const Vec2 at{mark * kTimerSize.x, 4};
    skin::Icon(timer, "socket", {.at = at, .size = 74, .anchor = anchor::kLeft, .sprite = "icon/star_empty"});
    stars.emplace_back(
        skin::Icon(timer, "star", {.at = at, .size = 88, .anchor = anchor::kLeft, .sprite = "icon/star"}));
  }
  // Index 0 is the star at 0.6, the first to be lost. Its socket is a separate node, so it stays
  // when the star goes.
  return stars;
}

std::vector<Ref<Node>> AddPlaces(Node& parent, const std::string& name, int count, float pitch, const Place& row) {
  Node& group = parent.AddChild(name, row);
  std::vector<Ref<Node>> places;
  for (int i = 0; i < count; ++i) {
    // Centres the row on its group. With 4 places and a pitch of 232 the factors are -3, -1, 1 and
    // 3, so x is -348, -116, 116 and 348.
    places.emplace_back(group.AddChild("place", {.at = Vec2(2 * i - (count - 1), 0) * pitch / 2}));
  }
  return places;
}

std::vector<Ref<Node>> AddBoosterPlaces(Node& hud, const Place& row) {
  std::vector<Ref<Node>> places = AddPlaces(hud, "posItemUI", kBoosterPlaces, kBoosterPitch, row);
  // The extra slot's place comes last, at index 4, and hangs from the HUD itself, not from the
  // row's group.
  places.emplace_back(hud.AddChild("posAddSlot", {.at = kExtraSlotPlace, .anchor = anchor::kBottom}));
  return places;
}

void BuildBoosterButton(Node& root) {
  // A canvas of its own lets one button be sorted apart from its neighbours.
  root.Add<Canvas>();
  root.Add<ItemUI>(BuildItemUI(root));
}

// The tag may be null, as it is for the blue mode, so whoever shows it has to test it.
GameScene::ModeUI SkinIn(Tone tone, Node* tag) {
  const Sprite button = skin::Toned("ui/button", tone);
  return {button, button, "icon/extra_slot", skin::ShadesOf(tone).dark, tag};
}

// Both tags are built at the same spot and start hidden, so when one is shown the other must stay
// hidden.
Node* AddModeTag(Node& hud, std::string name, Tone tone, std::string key) {
  const skin::SignOptions options{{-128, kTimerY - 12}, {216, 66}, anchor::kTopRight, tone, {}, std::move(key)};
  Node& tag = skin::Tag(hud, std::move(name), options).node;
  tag.Add<skin::Pulse>();
  return &tag.SetActive(false);
}

Node& AddDoubleEgg(Node& hud) {
  Node& egg = skin::Icon(hud, "x2EggObj",
                         {.at = {-228, kTitleY}, .size = 84, .anchor = anchor::kTopRight, .sprite = "icon/egg"})
                  .GetNode();
  // The label is a child of the egg, so hiding the egg hides both.
  skin::Number(egg, "label", {.at = {18, -26}, .size = {80, 50}, .text = "x2", .on = skin::On::Dark, .fontSize = 38});
  return egg.SetActive(false);
}

}  // namespace

HudParts MakeHud(const BarParts& bar) {
  Node& hud = Node::MakeRoot("GameScene");
  Canvas::AddTo(hud, {Layer::UI});

  Label& levelTxt =
      skin::Title(hud, "levelTxt",
                  {.at = {0, kTitleY}, .size = {440, 110}, .anchor = anchor::kTop, .tone = Tone::Blue, .fontSize = 80});
  Button& pauseBtn = skin::SquareButton(
      hud, "pauseBtn", {.at = {-92, kTitleY - 6}, .size = 124, .anchor = anchor::kTopRight, .icon = "icon/pause"});
  // The rest of the HUD shares the root's canvas. The button needs its own to be drawn above the
  // shades while the HUD stays beneath them.
  pauseBtn.GetNode().Add<Canvas>(kAboveTutorialShades);
  const skin::BarParts timer =
      skin::Bar(hud, "timer", {.at = {30, kTimerY}, .size = kTimerSize, .anchor = anchor::kTop, .amount = 1});

  // Used for the buttons' parent and again for the group of their places, so that both have the
  // same origin.
  const Place boosterRow{.at = {0, kBoosterRowY}, .size = {1040, 170}, .anchor = anchor::kBottom};
  Node& parentItem = hud.AddChild("parentItem", boosterRow);
  // The buttons stand on their places, and keep them when one is raised or closed.
  auto& boosterLayout = parentItem.Add<RowLayout>(LayoutOptions{.spacing = 40});
  boosterLayout.SetEnabled(false);
  // Shared in the same way by the widgets' parent and their places: 70 below the board's top line,
  // at y = -318.
  const Place requirementRow{.at = {0, kBoardTopY - 70}, .anchor = anchor::kTop};

  const Place praise{.at = {0, kCraneRowY + 30}, .size = {630, 180}, .anchor = anchor::kBottom};
  Particles& comboEff = hud.AddChild("comboEff", praise).Add<Particles>();
  ParticleStyle burst = skin::StyleOf(skin::Effect::Burst, 340);
  burst.area = {520, 60};
  // Otherwise the burst would go off as soon as the HUD is enabled.
  burst.playOnEnable = false;
  comboEff.SetStyle(burst);
  // Scale 0 keeps the praise out of sight until something scales it up. Its picture, text and
  // canvas group hang on this one node and so grow and fade together.
  Node& combo = hud.AddChild("comboImg", praise).SetScale(0);

  // The initialisers run from top to bottom, so the nodes made inside this list become children of
  // the HUD in that order. Moving such a call elsewhere changes its place among its siblings.
  const GameScene::Links links{
      .levelTxt = levelTxt,
      .pauseBtn = pauseBtn,
      .pauseImg = *skin::FaceOf(pauseBtn).Get<Image>(),
      .timerImg = timer.fill,
      .x2EggObj = AddDoubleEgg(hud),
      .modes = {SkinIn(Tone::Blue, nullptr), SkinIn(Tone::Red, AddModeTag(hud, "hardTag", Tone::Red, "s_mode_hard")),
                SkinIn(Tone::Purple, AddModeTag(hud, "legendaryTag", Tone::Purple, "s_mode_legendary"))},
      .comboGroup = combo.Add<CanvasGroup>(),
      .comboImg = combo.Add<Image>(),
      .comboTxt =
          skin::Title(combo, "praise", {.at = {0, 10}, .size = {420, 110}, .on = skin::On::Dark, .fontSize = 76}),
      .comboEff = comboEff,
      .itemUITemplate = {"ItemUI", BuildBoosterButton},
      .parentItem = parentItem,
      .layoutGruopItem = boosterLayout,
      .posItemUI = AddBoosterPlaces(hud, boosterRow),
      .requirementUIParent = hud.AddChild("requirementUIParent", requirementRow),
      .lstPosRequirements = AddPlaces(hud, "lstPosRequirements", kRequirementPlaces, kRequirementPitch, requirementRow),
      .slotParentTranform = bar.slotParent,
      .startCranePos = bar.craneStart,
  };
  // The slotRect, highB and lowB nodes are empty and serve by their positions alone: the height of
  // the bar and the two edges of the board.
  return {
      .gameScene = hud.Add<GameScene>(links),
      .root = hud,
      .slotRect = hud.AddChild("slotRect", {.at = {0, kBarY}, .anchor = anchor::kBottom}),
      .highB = hud.AddChild("highB", {.at = {0, kBoardTopY}, .anchor = anchor::kTop}),
      .lowB = hud.AddChild("lowB", {.at = {0, kBoardBottomY}, .anchor = anchor::kBottom}),
      .stars = AddStars(timer.node),
  };
}

}  // namespace pelmora
