/*
 * Builds the two popups of the egg track, the track itself and its how-to page, and registers a
 * builder for each under its popup path. BuildTrackBox stacks the list from the top down: the
 * summit picture, then the last step, and so on to the first step at the foot. Its sizes work
 * together with WeeklyChallegenBox, which scrolls by the same row pitch, so a change to a height
 * here also moves where a step comes to rest. The rows are handed over with the first step first,
 * because the box addresses them by step index.
 */
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "events/challenges/challenge_controller.h"
#include "events/challenges/challenge_parts_view.h"
#include "events/weekly/reward_element_weekly_challenge.h"
#include "events/weekly/weekly_challegen_box.h"
#include "events/weekly/weekly_challegen_tut_box.h"
#include "shell/effects/bursts.h"
#include "shell/popups/box_view.h"
#include "shell/popups/rewards/reward_element_view.h"

namespace pelmora {
namespace {

using skin::Tone;

// Taken from the box so that the rows are laid out by the same pitch that ScrollToStep climbs by.
constexpr float kPitch = WeeklyChallegenBox::kRowPitch;
constexpr Vec2 kListSize{800, 790};
// With these two, thirty steps scroll by 3735, and every step comes to rest just above the list's lower edge.
constexpr float kSummitHeight = 745;
// With this margin the current row rests with its lower edge 30 above the list's lower edge: at
// step 0 the row ends at 4495 and the view at 4525.
constexpr float kFootHeight = 30;

// `step` counts from 0 and the node name from 1. `y` is the row's centre, measured from the top of
// the content, so it is negative.
RewardElementWeeklyChallenge& MakeRow(Node& content, int step, float y) {
  constexpr Vec2 kCardAt{55, 0};
  constexpr Vec2 kCardSize{640, 118};
  Node& row = content.AddChild("step" + std::to_string(step + 1), {{0, y}, {kListSize.x, kPitch}, anchor::kTop});
  // As tall as the row pitch, so the stems of neighbouring rows meet and read as one line down the
  // list. The cards are 118 high and leave a gap of 7.
  skin::Picture(row, "stem", {.at = {-335, 0}, .size = {18, kPitch}, .tint = skin::kTan});
  // The two cards have the same place and size, so one can replace the other without the row
  // shifting. The lock and the tick belong to this one, the egg and the twinkles to the current
  // one, and they come and go with their card.
  Node& other = skin::Card(row, "otherFarmeObj", {.at = kCardAt, .size = kCardSize}).GetNode();
  Node& current =
      skin::Card(row, "currentFarmeObj", {.at = kCardAt, .size = kCardSize, .tone = Tone::Orange}).GetNode();
  bursts::Mix(current, "fxcurrentFarme", {}, {bursts::Twinkles(kCardSize, 5)});
  skin::Icon(current, "egg", {.at = {250, 6}, .size = 84, .sprite = "icon/egg"}).GetNode().Add<skin::Wiggle>();
  skin::Icon(row, "medal", {.at = {-335, 0}, .size = 92, .sprite = skin::Toned("ui/round", Tone::Pink)});
  RewardElementWeeklyChallenge& element = row.Add<RewardElementWeeklyChallenge>(RewardElementWeeklyChallenge::Links{
      .otherFarmeObj = other,
      .currentFarmeObj = current,
      .lockObj = skin::Icon(other, "lockObj", {.at = {250, 6}, .size = 66, .sprite = "icon/lock"}).GetNode(),
      .doneObj = skin::Icon(other, "doneObj", {.at = {250, 6}, .size = 80, .sprite = "icon/done"}).GetNode(),
      .rewardElement = MakeRewardElement(row, "rewardElement", {-170, 12}, {.size = 112, .textScale = 1.25f}),
      .indexRewardTxt =
          skin::Number(row, "indexRewardTxt", {.at = {-335, 4}, .size = {70, 64}, .tone = Tone::Pink, .fontSize = 44}),
      .nameTxt =
          skin::Heading(row, "nameTxt", {.at = {85, 6}, .size = {330, 70}, .fontSize = 44, .align = TextAlign::Left}),
  });
  // The step's number, its reward and its name, then what it waits for, in the order of reading.
  for (Node* part : {&row, &other, &current}) part->Add<MirroredForReading>();
  return element;
}

// The stage is 50 shorter than the summit's share of the list and centred in it, which leaves 25
// free above it and 25 between it and the last step.
void AddSummit(Node& content) {
  Node& stage =
      MakeEventStage(content, {{0, -kSummitHeight / 2}, {760, kSummitHeight - 50}, anchor::kTop}, Tone::Green);
  MakeFloatingArt(stage, {.at = {-260, -60}, .size = 170, .sprite = "events/tulip"}, 10);
  MakeFloatingArt(stage, {.at = {260, -60}, .size = 160, .sprite = "events/tulip"}, -10);
  MakeFloatingArt(stage, {.at = {0, 60}, .size = 360, .sprite = "events/chick"});
  skin::Heading(stage, "label", {.at = {0, -230}, .size = {680, 90}, .tone = Tone::Green, .key = "s_weekly_summit"});
}

void BuildTrackBox(Node& root) {
  const auto popup = skin::Popup(
      AsPopupRoot(root),
      {.at = {0, 30}, .size = {960, 1540}, .tone = Tone::Pink, .key = "s_weekly_challenge", .ribbon = Tone::Green});
  Node& content = popup.content;

  Node& stage = MakeEventStage(content, {.at = {0, 505}, .size = {800, 310}}, Tone::Pink);
  MakeFloatingArt(stage, {.at = {-200, 10}, .size = 240, .sprite = "events/nest"});
  MakeFloatingArt(stage, {.at = {-20, 0}, .size = 180, .sprite = "events/chick"});
  skin::Heading(stage, "grandPrizeTxt",
                {.at = {235, 105}, .size = {280, 60}, .tone = Tone::Pink, .key = "s_grand_prize", .fontSize = 44});
  const skin::Labelled timer = skin::Timer(content, "coolDownObj", {.at = {0, 352}, .size = {320, 64}});
  const skin::BarParts bar = skin::Bar(content, "progess", {.at = {-10, 230}, .size = {620, 76}});
  skin::Icon(content, "egg", {.at = {-330, 234}, .size = 136, .sprite = "icon/egg"});

  // The well is 10 wider and 16 higher than the viewport, so its rim stays visible around the
  // scrolled rows.
  Node& list = skin::Well(content, "list", {.at = {0, -265}, .size = kListSize + Vec2(10, 16)}).GetNode();
  ScrollView& scroll = ScrollView::AddTo(list.AddChild("viewport", {.size = kListSize}));
  // The tick and the reward element lie almost on the same spot at the end of the bar;
  // WeeklyChallegenBox::InitState shows one of them.
  WeeklyChallegenBox::Links links{
      .progessTxt = bar.label,
      .progessImg = bar.fill,
      .doneChallengeObj =
          skin::Icon(content, "doneChallengeObj", {.at = {320, 234}, .size = 120, .sprite = "icon/done"}).GetNode(),
      .rewardElement = MakeRewardElement(content, "rewardElement", {325, 238}, {.size = 150, .hasWell = true}),
      .infoBtn = skin::RoundButton(stage, "infoBtn", {.at = {-350, 105}, .size = 90, .icon = "icon/info"}),
      .grandPrize = MakeRewardElement(stage, "grandPrize", {235, -15}, {.size = 190}),
      .scroll = scroll,
  };

  // The number of rows is fixed here, when the popup is built, so the challenge and its
  // configuration have to be available before that.
  const int steps = ChallengeController::Get().GetChallenges(ChallengeType::WeeklyChallenge)->StepCount();
  // The depth at which the first step's row ends. Thirty steps give 745 + 125 * 30 = 4495, and the
  // content is 30 longer, 4525.
  const float rowsEnd = kSummitHeight + kPitch * static_cast<float>(steps);
  scroll.Content().SetSize({kListSize.x, rowsEnd + kFootHeight});
  AddSummit(scroll.Content());
  for (int i = 0; i < steps; ++i) {
    // Rows are placed from the bottom up. With thirty steps, step 0 is centred at 62.5 - 4495 =
    // -4432.5 and step 29 at 3687.5 - 4495 = -807.5, so its upper edge touches the summit at -745.
    links.rows.emplace_back(MakeRow(scroll.Content(), i, kPitch * (static_cast<float>(i) + 0.5f) - rowsEnd));
  }
  // The links are moved into the box, so the rows have to be complete before this line.
  root.Add<WeeklyChallegenBox>(ChallengeBox::Frame{FrameOf(popup), {popup.closeBtn}, timer.label}, std::move(links));
}

void BuildTutorialBox(Node& root) {
  const HowToParts page = BuildHowTo(root, "s_weekly_challenge", Tone::Pink,
                                     {{{{"Sprite/fruits/9", "icon/star", "Sprite/fruits/3"}, "s_how_to_win_levels"},
                                       {{"icon/egg", "events/nest", "icon/egg"}, "s_weekly_how_to_collect"},
                                       {{"icon/coins_3", "events/chick", "icon/magnet"}, "s_weekly_how_to_claim"}}});
  skin::Body(page.popup.content, "note",
             {.at = {0, -545}, .size = {860, 130}, .key = "s_weekly_how_to_note", .on = skin::On::Dark});
  // Unlike the track popup, this frame is given no timer label, and the continue button takes the
  // place of the close button.
  root.Add<WeeklyChallegenTutBox>(ChallengeBox::Frame{FrameOf(page.popup), {page.continueBtn}});
}

// Creating these constants is what registers the popups. They are built during static
// initialisation, and no other code mentions them by name.
const RegisteredTemplate kTrackTemplate(PathPopups::WEEKLY_CHALLEGEN_BOX, BuildTrackBox);
const RegisteredTemplate kTutorialTemplate(PathPopups::WEEKLY_CHALLEGEN_TUT_BOX, BuildTutorialBox);

}  // namespace
}  // namespace pelmora
