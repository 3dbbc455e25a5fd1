/*
 * Builds the nodes of the login calendar and of its home-screen button. Build places one cell for
 * each day of the table, MakeDay fills it and gives its nodes to a DailyLoginElement, and the box
 * receives those elements in table order. Each cell holds the nodes for waiting, claimable and
 * claimed from the start, and the element only switches between them. DailyLoginBox::Setup reaches
 * Build through the registered template.
 */
#include "engine/ui/layout.h"
#include "foundation/profile/gift_database.h"
#include "shell/effects/bursts.h"
#include "shell/popups/box_view.h"
#include "shell/popups/rewards/reward_element_view.h"
#include "shell/popups/rewards/type_chest.h"
#include "store/daily_login/daily_login_box.h"
#include "store/daily_login/daily_login_button.h"
#include "store/daily_login/daily_login_element.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr int kColumns = 3;
constexpr Vec2 kDaySize{254, 300};
// Measured from centre to centre, so the gaps between days are 272 - 254 = 18 across and 330 - 300
// = 30 down.
constexpr Vec2 kPitch{272, 330};
constexpr float kFirstRowY = 270;

// The label scales with the pill: a height of 62 gives a font size of about 36. Both the
// calendar's days and the home button use this mark.
void AddClaimMark(Node& parent, Vec2 size, Vec2 at) {
  Node& pill =
      skin::Strip(parent, "claimMark", {.at = at, .size = size, .anchor = anchor::kBottom, .sprite = "ui/badge_green"})
          .GetNode();
  skin::Heading(
      pill, "label",
      {.at = {0, 2}, .size = size * 0.82f, .tone = Tone::Green, .key = "s_claim", .fontSize = size.y * 0.58f});
}

// A wide day shows what its chest holds.
void AddChest(Node& body, const DailyLoginItem& day, bool isWide) {
  // In a wide cell the chest moves left to make room. At 240 wide it covers x from -375 to -135,
  // and the row of contents, 500 wide around 130, begins at -120.
  const Vec2 at{isWide ? -255 : 0, -22};
  skin::Sunburst(body, "rays", {.at = at, .size = 330});
  skin::Icon(body, "chest",
             {.at = at, .size = isWide ? 240.0f : 190.0f, .sprite = ChestSprite(TypeChest::DailyLoginChest)})
      .GetNode()
      .Add<skin::Wiggle>(6.0f);
  // A narrow cell has no room for the contents and shows the chest alone.
  if (!isWide) return;
  Node& row = body.AddChild("contents", {.at = {130, -24}, .size = {500, 130}});
  row.Add<RowLayout>(LayoutOptions{.spacing = -4});
  for (const RewardRandom& reward : day.rewards) {
    MakeRewardElement(row, "reward", {}, {.size = 132})
        .Init(GiftDatabase::GetIconItem(reward.typeItem), reward.amount,
              {.isAnim = false, .isUnlimitedItem = reward.isUnlimited});
  }
  // The chest comes first, then what it holds.
  body.Add<MirroredForReading>();
}

DailyLoginElement& MakeDay(Node& content, const DailyLoginItem& day, const Place& place) {
  // Ids count from 0 and node names from 1, so id 0 becomes "day1".
  Node& root = content.AddChild("day" + std::to_string(day.id + 1), place);
  Node& body = skin::Group(root, "body");
  const Tone tone = day.isChest ? Tone::Purple : Tone::Blue;
  skin::Card(body, "card", {.tone = tone});
  Node& waiting = skin::Group(body, "firstObj");
  Node& today = skin::Card(body, "canClaimObj", {.tone = Tone::Orange}).GetNode();
  skin::Sunburst(today, "rays", {.at = {0, -10}, .size = 300, .tint = kWhite});
  bursts::Mix(today, "twinkles", {}, {bursts::Twinkles(place.size, 5)});
  AddClaimMark(today, {190, 62}, {0, 4});

  // The tap area and the claimed group hang from the root, not from the body, so the pulse that
  // the element plays on the body does not scale them.
  DailyLoginElement::Links links{
      .body = body,
      .claimBtn = skin::TapArea(root, "claimBtn"),
      .dayTxt =
          skin::Number(body, "dayTxt", {.at = {0, -46}, .size = {220, 64}, .anchor = anchor::kTop, .fontSize = 46}),
      .firstObj = waiting,
      .canClaimObj = today,
      .claimedObj = skin::Group(root, "claimedObj"),
  };
  // A chest day leaves the icon, amount and unlimited links empty. That holds because
  // DailyLoginElement::InitState does not call ShowReward, which uses them, for a chest.
  if (day.isChest) {
    // Only the widened cell is broader than kDaySize, so the width tells which layout to use.
    AddChest(body, day, place.size.x > kDaySize.x);
  } else {
    const RewardElement::Links reward = BuildRewardElement(body.AddChild("reward", {.at = {0, -14}}), {.size = 190});
    links.iconImg = reward.iconImg;
    links.amountTxt = reward.valueTxt->GetNode().SetName("amountTxt").Get<Label>();
    links.unlimitedObj = reward.unlimitedObj;
  }
  skin::Card(*links.claimedObj, "veil", {.tone = Tone::Grey}).SetAlpha(0.55f);
  skin::Icon(*links.claimedObj, "tick",
             {.at = {-28, 36}, .size = 92, .anchor = anchor::kBottomRight, .sprite = "icon/done"});
  return root.Add<DailyLoginElement>(links);
}

void Build(Node& root) {
  const skin::PopupParts popup = skin::Popup(
      AsPopupRoot(root), {.at = {0, 30}, .size = {960, 1340}, .tone = Tone::Green, .key = "s_daily_login_title"});
  skin::Body(popup.content, "hint", {.at = {0, 495}, .size = {780, 110}, .key = "s_daily_login_hint", .fontSize = 42});

  const std::vector<DailyLoginItem>& table = DailyLoginDatabase::Shipped().rewardDays;
  std::vector<Ref<DailyLoginElement>> days;
  for (int i = 0; i < std::ssize(table); ++i) {
    const int row = i / kColumns;
    const int column = i % kColumns;
    // Column 1 is the centre and rows go downwards: day 0 lies at (-272, 270) and day 4 at (0,
    // -60). The column - 1 fits three columns only, so it has to change together with kColumns.
    Place place{.at = Vec2(0, kFirstRowY) + Vec2(column - 1, -row) * kPitch, .size = kDaySize};
    // True only for a last day that starts a new row. With seven days, index 6 is in row 2, column
    // 0, and is widened. With eight, the last row holds two days of normal size.
    const bool isAloneInRow = column == 0 && i + 1 == std::ssize(table);
    // Centred and stretched over all three columns: 254 + 2 * 272 = 798 wide, at the same height
    // on the page.
    if (isAloneInRow) place = {.at = {0, place.at.y}, .size = kDaySize + Vec2(2 * kPitch.x, 0)};
    days.emplace_back(MakeDay(popup.content, table[i], place));
  }
  // The days run in the order of reading.
  popup.content.Add<MirroredForReading>();

  // The elements are moved into the box, so every day must be built before this.
  auto& box = root.Add<DailyLoginBox>(FrameOf(popup), std::move(days));
  popup.closeBtn->clicked.Listen({&box, &DailyLoginBox::Close});
}

// Constructing this object registers the builder, which is why nothing here calls Build by name.
const RegisteredTemplate kTemplate(PathPopups::DAILY_LOGIN_BOX, Build);

}  // namespace

DailyLoginButton& MakeDailyLoginButton(Node& parent, Vec2 at, Vec2 anchorPoint) {
  Button& icon = skin::SideIcon(parent, "dailyLoginButton",
                                {.at = at, .anchor = anchorPoint, .tone = Tone::Green, .icon = "icon/calendar"});
  // DailyLoginButton shows and hides this group as a whole, so the label and the badge are both
  // placed inside it.
  Node& mark = skin::Group(skin::FaceOf(icon), "claimBtn");
  AddClaimMark(mark, {216, 70}, {});
  skin::Badge(mark, "badge", {.at = {-20, -20}, .size = {72, 72}, .anchor = anchor::kTopRight, .text = "!"})
      .node.Add<skin::Pulse>(0.15f);
  return icon.GetNode().SetActive(false).Add<DailyLoginButton>(BaseButtonEvent::LinksOf(icon), mark);
}

}  // namespace pelmora
