/*
 * Builds the royal pass popup: a fixed header with the event's art, timer and progress bar, above
 * a scrolling column of steps. Build measures the column from the step count, draws the line that
 * joins the rows, and then makes one row and one scroll stop per step. The widgets are gathered in
 * RoyalPassBox::Links and moved into the component at the very end. Texts, sprites and visibility
 * that depend on progress are left to RoyalPassBox and its rows.
 */
#include "engine/ui/scroll_view.h"
#include "events/challenges/challenge_parts_view.h"
#include "events/royal_pass/reward_element_royal_pass.h"
#include "events/royal_pass/royal_pass_box.h"
#include "events/royal_pass/royal_pass_challenge.h"
#include "shell/popups/box_view.h"
#include "shell/popups/rewards/reward_element_view.h"
#include "shell/widgets/info_chest_controller.h"

namespace pelmora {
namespace {

using skin::Tone;

// Sets both the header's size and the top of the scrolling viewport, so the two meet without
// overlap.
constexpr float kHeaderHeight = 640;
// The banner's strip stays free.
constexpr float kFootHeight = 150;
// From one row's middle to the next. Cards are 220 high, so 50 stays free between them.
constexpr float kPitch = 270;
constexpr float kListMargin = 60;
constexpr float kSideX = 280;
constexpr Vec2 kCardSize{370, 220};
// So many reached steps stay in sight above the current one.
constexpr float kRowsAbove = 2;

// Builds one prize card. Without a tone the card is plain and gets no glow, as on the free side.
RewardElementRoyalPass::Side MakeSide(Node& row, const std::string& name, float x, std::optional<Tone> tone) {
  Node& card = skin::Card(row, name, {.at = {x, 0}, .size = kCardSize, .tone = tone}).GetNode();
  if (tone) skin::Glow(card, "glow", {.at = {0, 22}, .size = 280});
  RewardElement& reward = MakeRewardElement(card, "rewardElement", {0, 22}, {.size = 176});
  Button& infoBtn = skin::TapArea(card, "previewBtn");
  // Hangs over the card's lower edge: 104 + 44 - 110 = 38 of the 50 between two cards, which
  // leaves 12.
  Button& claimBtn = skin::Button(card, "claimBtn", {.at = {0, -104}, .size = {250, 88}, .key = "s_claim"});
  claimBtn.GetNode().Add<skin::Pulse>(0.04f);
  return {
      .card = card,
      .rewardElement = reward,
      .doneObj = skin::Icon(card, "doneObj", {.at = {125, -45}, .size = 100, .sprite = "icon/done"}).GetNode(),
      .claimBtn = claimBtn,
      .infoBtn = infoBtn,
      .infoChestController = MakeInfoChest(card, {0, 70}),
  };
}

// Takes y as a distance down from the content's top and negates it for the node. The lock hangs on
// the royal card, so the sides have to be built first. The outline is 146 wide against the disc's
// 120, which leaves a ring of 13 around it, and its clockwise fill lets MoveMarks sweep that ring.
RewardElementRoyalPass& MakeRow(Node& content, int step, float y) {
  Node& row = content.AddChild("step" + std::to_string(step), {.at = {0, -y}, .anchor = anchor::kTop});
  Image& glow = skin::Glow(row, "fxcurrentFarme", {.size = 330});
  const RewardElementRoyalPass::Side free = MakeSide(row, "free", -kSideX, {});
  const RewardElementRoyalPass::Side royal = MakeSide(row, "royal", kSideX, Tone::Red);
  Image& outline = skin::Icon(row, "outlineImg", {.size = 146, .sprite = "ui/circle", .tint = skin::kGold});
  return row.Add<RewardElementRoyalPass>(RewardElementRoyalPass::Links{
      .free = free,
      .royal = royal,
      .lockObjRoyal =
          skin::Icon(*royal.card, "lockObjRoyal", {.at = {145, 80}, .size = 90, .sprite = "icon/lock"}).GetNode(),
      .indexFarmeImg = skin::Icon(row, "indexFarmeImg", {.size = 120}),
      .indexRewardTxt = skin::Number(row, "indexRewardTxt", {.at = {0, 5}, .size = {90, 80}, .on = skin::On::Dark}),
      .fxcurrentFarme = glow,
      .outlineImg = outline.SetFillMode(FillMode::Clockwise),
      .claimedSprite = skin::Toned("ui/round", Tone::Green),
      .currentSprite = skin::Toned("ui/round", Tone::Orange),
      .futureSprite = skin::Toned("ui/round", Tone::Grey),
  });
}

void Build(Node& root) {
  const skin::PopupParts popup = skin::OpenPopup(AsPopupRoot(root));
  Node& page = popup.content;
  skin::Backdrop(page, "backdrop", Tone::Purple);

  ScrollView& scroll = ScrollView::AddTo(page.AddChild("viewport").Stretch({0, kHeaderHeight, 0, kFootHeight}));
  Node& content = scroll.Content();
  // Read once, while the popup is being built, so the number of rows is fixed from here on.
  const int steps = RoyalPassChallenge::Get().StepCount();
  // A column of n steps has n - 1 gaps, so five steps make 4 * 270 = 1080. The minimum of one gap
  // keeps a single step from making the length 0, by which the stops below are divided.
  const float lineLength = kPitch * static_cast<float>(std::max(steps - 1, 1));
  // Adds half a pitch and one margin at each end: 1080 + 270 + 120 = 1470 for five steps.
  content.SetSize({content.Size().x, lineLength + kPitch + 2 * kListMargin});
  // 60 + 135 = 195, the middle of the first row. The line below is placed by its own middle, so it
  // starts here and ends at the last row's middle.
  const float firstRowY = kListMargin + kPitch / 2;
  Node& line = skin::Picture(content, "line",
                             {.at = {0, -firstRowY - lineLength / 2},
                              .size = {36, lineLength},
                              .anchor = anchor::kTop,
                              .tint = skin::kNavy.WithAlpha(0.55f)})
                   .GetNode();
  Image& lineFill = skin::Picture(line, "progessIndexRewardImg", {.size = {22, lineLength}, .tint = skin::kGold});

  Node& header = page.AddChild("header", {{0, -kHeaderHeight / 2}, {1080, kHeaderHeight}, anchor::kTop});
  Node& stage = MakeEventStage(header, {.at = {0, 105}, .size = {1020, 380}}, Tone::Purple);
  MakeFloatingArt(stage, {.at = {-290, -10}, .size = 290, .sprite = "events/castle"});
  skin::Title(stage, "title", {.at = {130, 105}, .size = {500, 120}, .tone = Tone::Purple, .key = "s_royal_pass"});
  const skin::Labelled timer = skin::Timer(stage, "timeLeftTxt", {.at = {130, 12}, .size = {320, 60}});
  Label& active = skin::Heading(
      stage, "activeTxt", {.at = {130, -95}, .size = {360, 80}, .tone = Tone::Orange, .key = "s_royal_pass_active"});
  Button& activate = skin::Button(stage, "activeRoyalPassBtn",
                                  {.at = {130, -98}, .size = {440, 124}, .tone = Tone::Orange, .key = "s_activate"});
  skin::FaceOf(activate).Add<skin::Shine>();

  const skin::BarParts bar = skin::Bar(header, "progess", {.at = {0, -152}, .size = {780, 76}, .tone = Tone::Orange});
  skin::Icon(header, "crown", {.at = {-400, -144}, .size = 130, .sprite = "icon/crown"});
  // The doneChallengeObj icon is placed on this same spot, so the finished pass shows its tick
  // where the step number was.
  Node& medal = skin::Icon(header, "medal", {.at = {400, -152}, .size = 116, .sprite = "ui/round_orange"}).GetNode();
  // Both side titles use kSideX, like the cards, to stay above their columns.
  skin::Ribbon(header, "freeTitle",
               {.at = {-kSideX, -272}, .size = {430, 104}, .tone = Tone::Blue, .key = "s_free_side"});
  skin::Ribbon(header, "royalTitle",
               {.at = {kSideX, -272}, .size = {430, 104}, .tone = Tone::Orange, .key = "s_royal_side"});

  // The two lists are still empty here; the loop below fills them before links is moved away.
  RoyalPassBox::Links links{
      .progessTxt = bar.label,
      .progessImg = bar.fill,
      .doneChallengeObj =
          skin::Icon(header, "doneChallengeObj", {.at = {400, -152}, .size = 130, .sprite = "icon/done"}).GetNode(),
      .infoBtn = skin::RoundButton(stage, "infoBtn", {.at = {-450, 130}, .size = 100, .icon = "icon/info"}),
      .currentIndexRewardTxt =
          skin::Number(medal, "currentIndexRewardTxt", {.at = {0, 5}, .size = {90, 80}, .tone = Tone::Orange}),
      .activeRoyalPassBtn = activate,
      .activeTxt = active.GetNode(),
      .scroll = scroll,
      .progessIndexRewardImg = lineFill.SetFillMode(FillMode::TopToBottom),
  };
  for (int i = 0; i < steps; ++i) {
    const float depth = kPitch * static_cast<float>(i);
    links.rewardsElementLst.emplace_back(MakeRow(content, i, firstRowY + depth));
    // Pushed together with the row, so one index serves both lists. With five steps, stops 0 to 2
    // scroll to 0, and stop 3 scrolls to 810 - 540 = 270 with the line at 810 / 1080 = 0.75.
    links.contentScorllProgess.push_back({std::max(0.0f, depth - kRowsAbove * kPitch), depth / lineLength});
  }
  Button& closeBtn = skin::CloseButton(stage, "closeBtn", {450, 130});
  root.Add<RoyalPassBox>(ChallengeBox::Frame{FrameOf(popup), {closeBtn}, timer.label}, std::move(links));
}

// RoyalPassBox::Setup asks for the box by this same path, so the two must not drift apart.
const RegisteredTemplate kTemplate(PathPopups::ROYAL_PASS_BOX, Build);

}  // namespace
}  // namespace pelmora
