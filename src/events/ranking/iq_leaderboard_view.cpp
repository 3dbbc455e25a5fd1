/*
 * Builds the leaderboard: a scrolling list above, the player's own row at the foot, and a spinner
 * for each. List cells come from a template, while the own row is a single cell built directly.
 * Every cell holds three complete layouts on the same spot, all hidden, and `IQTableItem` later
 * switches on the one that suits the place. Both kinds of cell go through `BuildCell`, so they
 * differ only in the tone of ordinary places and in having a spinner.
 */
#include "events/ranking/iq_leaderboard_view.h"

#include "engine/ui/recycling_list.h"
#include "events/ranking/player_portrait.h"
#include "shell/effects/fx_controller.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr Vec2 kRowSize{960, 140};
// Rows are 140 high, so this leaves a gap of 12 between them.
constexpr float kPitch = 152;
// The list stops this far above the bottom. The own row is centred in the strip at 88 and 140
// high, which leaves 18 above and below it.
constexpr float kOwnRowRoom = 176;

// A row with a tone is coloured, and its place stands on a medal.
IQTableSubItem BuildLayout(Node& cell, const std::string& name, std::optional<Tone> tone, bool hasMedal) {
  Node& row = skin::Card(cell, name, {.size = kRowSize, .tone = tone}).GetNode().SetActive(false);
  constexpr Vec2 kPlaceAt{-400, 4};
  // The medal shares `kPlaceAt` with the number, so the two must move together.
  if (hasMedal) skin::Icon(row, "medal", {.at = kPlaceAt, .size = 112, .sprite = "icon/star"});
  skin::Icon(row, "brain", {.at = {215, 4}, .size = 72, .sprite = "icon/brain"});

  const skin::TextOptions nameOptions{
      .at = {-20, 4}, .size = {370, 80}, .tone = tone, .fontSize = 50, .align = TextAlign::Left};
  // Copying the options keeps both name labels on the same spot and at the same size, as one of
  // them replaces the other.
  skin::TextOptions vipOptions = nameOptions;
  vipOptions.tone = Tone::Purple;
  Label& vipName = skin::Heading(row, "nameText", vipOptions);
  // Starting from the label's own style changes the two colours and leaves the rest as `Heading`
  // set it.
  TextStyle gold = vipName.Style();
  gold.color = FXController::nameVipColor.top;
  gold.bottomColor = FXController::nameVipColor.bottom;

  return {
      .node = row,
      .numText = skin::Heading(
          row, "numText", {.at = kPlaceAt, .size = {110, 80}, .tone = hasMedal ? Tone::Orange : tone, .fontSize = 50}),
      .portrait = MakePlayerPortrait(row, {.at = {-282, 5}, .size = {104, 104}}),
      .nameText = vipName.SetStyle(gold),
      .nameNornmalText = skin::Heading(row, "nameNornmalText", nameOptions),
      .iqNumText = skin::Heading(row, "iqNumText", {.at = {355, 4}, .size = {190, 80}, .tone = tone, .fontSize = 54}),
  };
}

// `ordinaryTone` colours places below the podium, and `std::nullopt` leaves them plain.
// `loadingObj` may be null, which `IQTableItem` checks before using it.
IQTableItem& BuildCell(Node& cell, std::optional<Tone> ordinaryTone, Ref<Node> loadingObj) {
  const IQTableItem::Links links{.top1Item = BuildLayout(cell, "top1Item", Tone::Orange, true),
                                 .top3Item = BuildLayout(cell, "top3Item", Tone::Purple, true),
                                 .otherItem = BuildLayout(cell, "otherItem", ordinaryTone, false)};
  return cell.Add<IQTableItem>(links, loadingObj);
}

Node& BuildSpinner(Node& parent, float size) {
  Node& spinner = skin::Icon(parent, "loadingObj", {.size = size, .sprite = "ui/spinner"}).GetNode().SetActive(false);
  spinner.Add<skin::Spin>(1);
  return spinner;
}

}  // namespace

IQLeaderboard& MakeIQLeaderboard(Node& area) {
  Node& root = skin::Group(area, "IQLeaderboard");
  Node& viewport = root.AddChild("scroller").Stretch({.bottom = kOwnRowRoom});
  // List cells never fetch a row themselves, so they get no spinner.
  const Template cell("row", [](Node& node) { BuildCell(node.SetSize(kRowSize), std::nullopt, nullptr); });
  Node& own = root.AddChild("playerInfo", {.at = {0, kOwnRowRoom / 2}, .size = kRowSize, .anchor = anchor::kBottom});
  return root.Add<IQLeaderboard>(IQLeaderboard::Links{.scroller = RecyclingList::AddTo(viewport, cell, kPitch),
                                                      .playerInfo = BuildCell(own, Tone::Green, BuildSpinner(own, 90)),
                                                      .loadingObj = BuildSpinner(root, 180)});
}

}  // namespace pelmora
