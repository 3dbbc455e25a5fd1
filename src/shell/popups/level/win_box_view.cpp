/*
 * Builds the node tree of the win popup and links its parts to WinBox and XCoinWinGame. Parts
 * added to the popup's content form a column, so the order of creation in Build is the order on
 * screen, while stars, frames and the home button hang from the panel itself. Mode tags and the
 * coin effect start hidden, and the components switch them later. The zone table drives both the
 * drawn track and the ranges that the arrow is judged by.
 */
#include <cmath>

#include "engine/core/text.h"
#include "engine/graphics/canvas_group.h"
#include "engine/ui/layout.h"
#include "services/segments/segment_controller.h"
#include "shell/effects/bursts.h"
#include "shell/game_controller.h"
#include "shell/popups/column_popup.h"
#include "shell/popups/level/item_you_miss_ui.h"
#include "shell/popups/level/star_win_obj.h"
#include "shell/popups/level/video_prize_button.h"
#include "shell/popups/level/win_box.h"
#include "shell/popups/level/x_coin_win_game.h"

namespace pelmora {
namespace {

using namespace bursts;
using skin::Tone;

constexpr Vec2 kButtonSize{600, 160};

struct Zone {
  float width;
  int multiplier;
  Tone tone;
};
// The widths add up to 740, so the zones run from -370 to 370. The arrow's reach of 350 keeps it
// 20 inside either end, so it always points at some zone; keep the reach below half the sum when
// changing a width.
constexpr Zone kZones[] = {
    {170, 2, Tone::Green}, {140, 3, Tone::Orange}, {120, 5, Tone::Red}, {140, 3, Tone::Orange}, {170, 2, Tone::Green}};
constexpr float kArrowReach = 350;
constexpr float kArrowSpeed = 760;

StarWinObj& AddStar(Node& sky, int index, Vec2 at, float size, float tilt) {
  // The empty slot stays visible, while everything under `shown` appears with the star. The tilt
  // is set on the slot, so the child nodes turn with it.
  Node& slot = skin::Icon(sky, "starSlot", {.at = at, .size = size * 0.92f, .sprite = "icon/star_empty"}).GetNode();
  Node& shown = slot.SetRotation(tilt).AddChild(Format("star{0}", index + 1));
  skin::Glow(shown, "glow", {.size = size * 1.7f});
  Node& star = skin::Icon(shown, "star", {.size = size, .sprite = "icon/star"}).GetNode();
  Mix(shown, "starIn", {}, {Flash(size, kEmber), Ring(size, skin::kSunlight), Stars(size * 1.2f, 10)});
  // The notes of a major chord.
  constexpr float kPitches[] = {1, 1.26f, 1.498f};
  // The second and third notes lie four and seven semitones above the first: 2^(4/12) is about
  // 1.26 and 2^(7/12) about 1.498. The index must stay below 3.
  return slot.Add<StarWinObj>(star, shown, kPitches[index]);
}

std::vector<Ref<StarWinObj>> AddStars(Node& panel) {
  Node& sky = panel.AddChild("stars", {.at = {0, 175}, .anchor = anchor::kTop});
  sky.Add<skin::Bob>(Vec2(0, 8));
  Mix(sky, "twinkles", {0, 60}, {Twinkles({900, 320}, 6)});
  // Left, middle, right: WinBox::ShowStars lights them in this order, so a win with one star fills
  // the left slot.
  return {AddStar(sky, 0, {-260, 0}, 225, 14), AddStar(sky, 1, {0, 50}, 285, 0), AddStar(sky, 2, {260, 0}, 225, -14)};
}

Node& AddFrame(Node& panel, std::string name, Tone tone) {
  Node& frame = skin::Panel(panel, std::move(name), {.tone = tone}).GetNode();
  // Moves the frame behind the panel's other children, which it would otherwise cover as the
  // newest one.
  frame.SetSiblingIndex(0);
  return frame;
}

// At the head of the column, under the ribbon of a hard level, what it was: the rewards below make room for it.
Node& AddModeTag(Node& column, std::string name, Tone tone, std::string key) {
  Node& row = column.AddChild(std::move(name), {.size = {780, 90}});
  skin::Tag(row, "modeTag", {.size = {320, 76}, .tone = tone, .key = std::move(key)});
  // Hidden until WinBox::InitState picks the mode, so on a normal level neither tag shows.
  return row.SetActive(false);
}

XCoinWinGame::Track AddZones(Node& body) {
  XCoinWinGame::Track track{.posStart = -kArrowReach, .posEnd = kArrowReach, .speedArrow = kArrowSpeed};
  float x = 0;
  // Starts x at the left end, -370, so that the row is centred on 0. The well below is then 40 +
  // 740 = 780 wide, the width of the body.
  for (const Zone& zone : kZones) x -= zone.width / 2;
  skin::Well(body, "track", {.at = {0, 25}, .size = {40 - 2 * x, 130}});
  for (const Zone& zone : kZones) {
    Node& plate = skin::Picture(body, "zone",
                                {.at = {x + zone.width / 2, 25},
                                 .size = {zone.width - 4, 100},
                                 .sprite = skin::Toned("ui/plate", zone.tone)})
                      .GetNode();
    skin::Number(plate, "valueX",
                 {.at = {0, 4}, .size = {zone.width, 80}, .tone = zone.tone, .text = Format("×{0}", zone.multiplier)});
    // The range keeps the full width, though the plate is drawn 4 narrower. The first zone is -370
    // to -200 and the next starts at -200, so the visible gaps are not gaps for the arrow.
    track.xCoinObjs.push_back({x, x + zone.width, zone.multiplier});
    x += zone.width;
  }
  return track;
}

XCoinWinGame& AddMultiplier(const skin::PopupParts& popup, Label& coinTxt, const std::string& coins) {
  Node& body = popup.content.AddChild("bodyXReward", {.size = {780, 180}});
  XCoinWinGame::Track track = AddZones(body);
  // Starts at the left end of its sweep. At y = -45 and 100 high it overlaps the lower edge of the
  // plates, which lies at 25 - 50 = -25.
  Node& arrow = skin::Icon(body, "arrowObj",
                           {.at = {track.posStart, -45},
                            .size = 100,
                            .sprite = "icon/arrow_up",
                            .tint = skin::ShadesOf(Tone::Blue).main})
                    .GetNode();

  // The icon given here is the prize: VideoPrizeButton draws it to the right of the amount. The
  // amount starts as the plain win and is linked below as coinVideoTxt, so it can change.
  Button& video =
      VideoPrizeButton(popup.content, "stopArrowBtn", {.size = kButtonSize, .icon = "icon/coin", .text = coins});
  skin::FaceOf(video).Add<skin::Shine>();

  // Below the popup, so that nothing moves when it comes.
  Button& noThanks = skin::PlainButton(popup.mainPanel, "claimNoThankBtn",
                                       {.at = {0, -70}, .size = {560, 110}, .anchor = anchor::kBottom});
  skin::Strip(skin::FaceOf(noThanks), "plate", {.size = {480, 96}, .sprite = "ui/track"});
  skin::Heading(skin::FaceOf(noThanks), "label", {.size = {420, 84}, .key = "s_no_thanks", .on = skin::On::Dark});

  const XCoinWinGame::Links links{
      .bodyXReward = body,
      .arrowObj = arrow,
      .stopArrowBtn = video,
      .coinTxt = coinTxt,
      .coinVideoTxt = skin::LabelOf(video),
      .claimNoThankBtn = noThanks,
      .claimNoThankCG = noThanks.GetNode().Add<CanvasGroup>(),
      .fxRewardXCoin =
          Mix(coinTxt.GetNode(), "fxRewardXCoin", {}, {Flash(300, kEmber), Stars(420, 16), Confetti(700, 50)})
              .SetActive(false),
  };
  // The component sits on the panel and not on bodyXReward, so hiding that body leaves the node
  // that carries it active.
  return popup.mainPanel.Add<XCoinWinGame>(links, std::move(track));
}

void Build(Node& root) {
  const skin::PopupParts popup =
      ColumnPopup(root, {.at = {0, -150}, .key = "s_title_win", .ribbon = Tone::Orange, .hasClose = false});
  Node& rays = skin::Sunburst(root, "rays", {.at = {0, 360}, .size = 1700}).GetNode();
  // Takes over the panel's index, which puts the rays directly behind it. The confetti is added
  // afterwards and stays in front.
  rays.SetSiblingIndex(popup.mainPanel.SiblingIndex());
  Mix(root, "confetti", {0, 360}, {Confetti(1100, 90)});

  Node& hardModeTag = AddModeTag(popup.content, "hardModeTag", Tone::Red, "s_mode_hard");
  Node& legendaryModeTag = AddModeTag(popup.content, "legendaryModeTag", Tone::Purple, "s_mode_legendary");
  const std::string coins = std::to_string(CurrentSegment().coreGameData.config->levelConfig.coinEndLevel);
  Node& purse = popup.content.AddChild("coinRewardEndLevelObj", {.size = {780, 190}});
  skin::Icon(purse, "coins", {.at = {-80, 0}, .size = 210, .sprite = "icon/coins_3"}).GetNode().Add<skin::Wiggle>(5.0f);
  Label& coinTxt = skin::Number(purse, "coinTxt",
                                {.at = {170, -6},
                                 .size = {270, 140},
                                 .tone = Tone::Orange,
                                 .text = coins,
                                 .fontSize = 104,
                                 .align = TextAlign::Left});

  RewardRow& claimed = MakeRewardRow(popup.content, "itemsClaimParentObj");
  // Needs the purse's label, so it comes after the purse; it also adds its track and video button
  // to the column, which puts them between the rewards and Next.
  XCoinWinGame& multiplier = AddMultiplier(popup, coinTxt, coins);
  Button& nextBtn = skin::Button(popup.content, "nextBtn", {.size = kButtonSize, .key = "s_next"});
  nextBtn.GetNode().Add<skin::Pulse>(0.03f);

  // The initialisers run in the order of the fields, so the stars exist before the frames, and
  // each frame is then sent to the back beneath them.
  WinBox::Links links{
      .stars = AddStars(popup.mainPanel),
      .nextBtn = nextBtn,
      .exitBtn = skin::RoundButton(popup.mainPanel, "exitBtn",
                                   {.at = {-30, -130}, .size = 120, .anchor = anchor::kTopRight, .icon = "icon/home"}),
      .itemsClaimParentObj = claimed,
      .xCoinWinGame = multiplier,
      .coinRewardEndLevelObj = purse,
      .farmeNormalMode = AddFrame(popup.mainPanel, "farmeNormalMode", Tone::Blue),
      .farmeHardMode = AddFrame(popup.mainPanel, "farmeHardMode", Tone::Red),
      .farmeLengedaryMode = AddFrame(popup.mainPanel, "farmeLengedaryMode", Tone::Purple),
      .hardModeTag = hardModeTag,
      .legendaryModeTag = legendaryModeTag,
      .iqScorePass = GameController::ThisRun().level.addIqScorePass(root, {.at = {0, -120}, .anchor = anchor::kTop}),
  };
  root.Add<WinBox>(FrameOf(popup), std::move(links));
}

// Registers Build under the same path that WinBox::Setup passes to ObtainBox; the two must match.
const RegisteredTemplate kTemplate(PathPopups::WIN_BOX, Build);

}  // namespace
}  // namespace pelmora
