/*
 * Builds the node tree of the revive popup and gives a ReviveBox component links to the parts it
 * has to switch, fill or listen to. Some parts share one place: the two pictures, the offer and
 * the loss warning, and the two sets of give-up controls, so showing one calls for hiding its
 * counterpart. Build is registered as a template under the popup's path, and it adds the component
 * last, once the linked nodes exist.
 */
#include "engine/core/text.h"
#include "engine/graphics/canvas_group.h"
#include "shell/game_controller.h"
#include "shell/popups/column_popup.h"
#include "shell/popups/level/item_you_miss_ui.h"
#include "shell/popups/level/revive_box.h"
#include "shell/widgets/coin_top_ui.h"
#include "shell/widgets/health_top_ui.h"
#include "shell/widgets/top_bar_view.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr Vec2 kButtonSize{700, 150};

// A bar from which the last three tiles float away.
Node& AddRescuePicture(Node& offer) {
  constexpr int kPlaces = 7;
  constexpr int kKept = 4;
  constexpr float kPitch = 102;
  Node& bar = skin::Well(offer, "rescuePicture", {.at = {0, -20}, .size = {kPlaces * kPitch + 40, 136}}).GetNode();
  for (int i = 0; i < kPlaces; ++i) {
    // Places are centred on the fourth, so x runs from -306 to 306. Index 3 gives lifted = -1 and
    // stays in the bar at y = 0, while indexes 4, 5 and 6 give 0, 1 and 2 and rise to 90, 116 and
    // 142.
    const auto lifted = static_cast<float>(i - kKept);
    const Vec2 at{(static_cast<float>(i) - 3) * kPitch, lifted < 0 ? 0 : 90 + lifted * 26};
    Node& tile = skin::Icon(bar, "tile", {.at = at, .size = 112, .sprite = "board/tile"}).GetNode();
    skin::Icon(tile, "fruit", {.at = {0, 6}, .size = 70, .sprite = Format("Sprite/fruits/{0}", i + 1)});
    // The lifted tiles are turned by 8, -2 and -12, and their bobs get different second values,
    // 1.6, 1.85 and 2.1, so that they do not move in step.
    if (lifted >= 0) tile.SetRotation(8 - lifted * 10).Add<skin::Bob>(Vec2(0, 12), 1.6f + lifted / 4);
  }
  // x = 204 is the place of the middle one of the three lifted tiles.
  skin::Emitter(bar, "sparkles", {.at = {2 * kPitch, 100}, .size = 320});
  return bar;
}

// A bomb in its blast, for a level that an obstacle ended.
Node& AddObstaclePicture(Node& offer) {
  Node& picture = skin::Group(offer, "obstaclePicture", {.at = {0, 10}});
  skin::Icon(picture, "blast", {.size = 300, .sprite = "extrals/blast"}).GetNode().Add<skin::Bob>(Vec2(0, 6), 1.4f);
  skin::Icon(picture, "bomb", {.at = {0, -6}, .size = 150, .sprite = "extrals/bomb"});
  // Starts hidden, since the rescue picture in the same group starts shown.
  picture.SetActive(false);
  return picture;
}

// Coin and number both hang from the right edge of the face, clear of the text on its left. The
// number stays blank here, as the price changes between showings.
Label& AddPrice(Node& face) {
  skin::Icon(face, "coin", {.at = {-210, 8}, .size = 84, .anchor = anchor::kRight, .sprite = "icon/coin"});
  return skin::Number(
      face, "priceReviveTxt",
      {.at = {-100, 8}, .size = {140, 90}, .anchor = anchor::kRight, .tone = Tone::Green, .fontSize = 64});
}

// Clear of the level bar above, whose stars they would cover on a squarer screen.
Place CounterPlace(float x) { return {.at = {x, 130}, .size = {310, 80}, .anchor = anchor::kTop}; }

// A counter of the top bar, which shows its figure once the popup is ready.
template <class Counter>
BoxPart CounterPart(Counter& counter) {
  // The lambda holds a reference, so the counter must live as long as the part that carries it;
  // both belong to the same popup.
  return {.ready = {counter, [&counter] { counter.Init(); }}};
}

Button& AddGiveUp(Node& parent, std::string name, Tone tone) {
  return skin::Button(parent, std::move(name), {.size = {440, 116}, .tone = tone, .key = "s_give_up"});
}

void Build(Node& root) {
  const skin::PopupParts popup = ColumnPopup(root, {.at = {0, -20}, .ribbon = Tone::Red});
  popup.title->GetNode().SetName("titlePopupTxt");

  // The fixed size keeps the buttons below in place, whichever of the two groups on the stage is
  // showing.
  Node& stage = popup.content.AddChild("stage", {.size = {780, 430}});
  Node& offer = skin::Group(stage, "iconReviveGruop");
  Node& rescue = AddRescuePicture(offer);
  Node& obstacle = AddObstaclePicture(offer);
  // Tiles cleared so far, under a tile: a tick would read as a level already won.
  const skin::CounterParts progress =
      skin::Counter(offer, "progress", {.at = {-190, 130}, .size = {320, 80}, .icon = "board/tile"});
  progress.label.GetNode().SetName("completeTile");
  // A bare tile reads as an empty box; a fruit on it reads as the board's own.
  skin::Icon(progress.icon.GetNode(), "fruit", {.at = {0, 4}, .size = 54, .sprite = "Sprite/fruits/3"});
  Label& hint = skin::Body(offer, "hint", {.at = {0, -160}, .size = {760, 120}, .key = "s_revive_hint"});
  Node& missed = skin::Group(stage, "youMissGruop");
  skin::Heading(missed, "warning", {.at = {0, 130}, .key = "s_you_will_lose"});

  Button& coinBtn = skin::Button(popup.content, "reviveByCoinBtn", {.size = kButtonSize});
  skin::FaceOf(coinBtn).Add<skin::Shine>();

  // One node wraps the button, its badge and its caption, so switching it off takes away the whole
  // video offer.
  Node& video = popup.content.AddChild("reviveVideoObj", {.size = kButtonSize});
  Button& videoBtn = skin::VideoButton(video, "reviveVideoBtn", {.size = kButtonSize, .key = "s_clear_bar"});
  const skin::Labelled turns =
      skin::Badge(video, "turnLeftVideoObj", {.at = {-6, 4}, .size = {76, 76}, .anchor = anchor::kTopRight});
  turns.label.GetNode().SetName("numTurnLeftVideo");

  Node& giveUp = popup.content.AddChild("giveUp", {.size = {780, 130}});
  Button& finalCross =
      skin::CloseButton(popup.mainPanel, "finalCloseBtn", popup.closeBtn->GetNode().Position(), anchor::kTopRight);

  // Designated initialisers must follow the order of the fields in Links. They are also evaluated
  // in that order, so the nodes made inside this list are created from top to bottom.
  ReviveBox::Links links{
      .livesCounter = CounterPart(MakeHealthTopUI(popup.mainPanel, CounterPlace(-190), false)),
      .coinCounter = CounterPart(MakeCoinTopUI(popup.mainPanel, CounterPlace(190))),
      .titlePopupTxt = popup.title,
      .iconReviveGruop = offer.Add<CanvasGroup>(),
      .completeTile = progress.label,
      .youMissGruop = missed.Add<CanvasGroup>(),
      .missedRow = MakeRewardRow(missed, "missedRow", {0, -50}),
      .reviveByCoinBtn = coinBtn,
      .reviveTxt = skin::Title(skin::FaceOf(coinBtn), "reviveTxt",
                               {.at = {-110, 8}, .size = {400, 110}, .tone = Tone::Green, .fontSize = 62}),
      .priceReviveTxt = AddPrice(skin::FaceOf(coinBtn)),
      .reviveVideoObj = video,
      .reviveVideoBtn = videoBtn,
      .turnLeftVideoObj = turns.node,
      .numTurnLeftVideo = turns.label,
      .timeResetCappingVideo =
          skin::Caption(video, "timeResetCappingVideo",
                        {.at = {0, 10}, .anchor = anchor::kBottom, .on = skin::On::Dark, .fontSize = 40}),
      .clearBarVideoObj = skin::LabelOf(videoBtn),
      .clockVideoObj = skin::Number(skin::FaceOf(videoBtn), "clockVideoObj", {.at = {60, 8}, .tone = Tone::Orange}),
      .close1Btn = {popup.closeBtn, AddGiveUp(giveUp, "giveUpBtn", Tone::Blue)},
      .close2Btn = {finalCross, AddGiveUp(giveUp, "finalGiveUpBtn", Tone::Red)},
      .rescuePicture = rescue,
      .progress = progress.node,
      .obstaclePicture = obstacle,
      .hintTxt = hint,
  };
  root.Add<ReviveBox>(FrameOf(popup), std::move(links));
}

const RegisteredTemplate kTemplate(PathPopups::REVIVE_BOX, Build);

}  // namespace
}  // namespace pelmora
