/*
 * Builds the two popups around a level, one to start it and one for having lost it, and registers
 * each under its own path. Both get their title, booster slots, main button and double-items part
 * from AddControls. The builders add the rest before or after that call, and this order decides
 * where things stand in the column. The race panel and difficulty marks belong to the start popup
 * alone.
 */
#include "engine/ui/layout.h"
#include "foundation/profile/use_profile.h"
#include "shell/game_controller.h"
#include "shell/popups/column_popup.h"
#include "shell/popups/level/lose_box.h"
#include "shell/popups/level/sellect_item_ui.h"
#include "shell/widgets/item_ui_view.h"

namespace pelmora {
namespace {

using skin::Tone;

// The boosters that can be chosen ahead of the level: a bird level uses its own two, and none of the tile board's.
std::vector<GiftType> ChoosableBoosters() {
  if (GameController::PlaysBirdLevels()) return {GiftType::LightElectricItem, GiftType::AddTimeItem};
  return {GiftType::MangetItem, GiftType::FanItem, GiftType::IceItem};
}

std::vector<Ref<SellectItemUI>> AddSlots(Node& column) {
  Node& shelf = skin::Well(column, "itemsUI", {.size = {740, 250}}).GetNode();
  shelf.Add<RowLayout>(LayoutOptions{.spacing = 56});
  std::vector<Ref<SellectItemUI>> slots;
  for (const GiftType type : ChoosableBoosters()) {
    Node& slot = shelf.AddChild("select" + EnumName(type));
    const ItemUI::Links links = BuildItemUI(slot);
    // Hangs under the unlocked body, so it can't show while that body is hidden.
    Node& tick =
        skin::Icon(*links.bodyUnlock, "tickedImg", {.at = {64, -60}, .size = 84, .sprite = "icon/done"}).GetNode();
    // The slots keep the order of ChoosableBoosters, on the shelf and in the links.
    slots.emplace_back(slot.Add<SellectItemUI>(links, tick, type));
  }
  return slots;
}

// What both popups have below their picture.
PlayCampainBox::Links AddControls(const skin::PopupParts& popup, std::string icon, std::string key) {
  // The popup's title doubles as the level text, which InitState fills in.
  popup.title->GetNode().SetName("levelTxt");
  std::vector<Ref<SellectItemUI>> slots = AddSlots(popup.content);
  Button& playBtn =
      skin::Button(popup.content, "playBtn", {.size = {620, 160}, .icon = std::move(icon), .key = std::move(key)});
  playBtn.GetNode().Add<skin::Pulse>(0.03f);
  // The race panel and the difficulty marks stay empty here; only BuildLevelStart fills them.
  return {.playBtn = playBtn,
          .closeBtn = popup.closeBtn,
          .levelTxt = popup.title,
          .itemsUI = std::move(slots),
          .doubleItemsTime =
              GameController::ThisRun().above.addDoubleItemsTime(popup.mainPanel, {0, -50}, anchor::kBottom)};
}

void BuildLevelStart(Node& root) {
  const skin::PopupParts popup = ColumnPopup(root, {.ribbon = Tone::Red});
  // Added ahead of the controls to stand above them, though its marks are made further down.
  Node& marks = popup.content.AddChild("marks", {.size = {780, 120}});
  PlayCampainBox::Links links = AddControls(popup, "icon/play", "s_play_level");
  links.racePanel = GameController::ThisRun().above.addRacePanel(popup.content);
  // The order matters, since Show picks a mark by its place: 0 is normal, 1 hard and 2 legendary.
  links.hardModeObj = {skin::Icon(marks, "normalMark", {.sprite = "icon/star"}).GetNode(),
                       skin::Tag(marks, "hardMark", {.key = "s_mode_hard"}).node,
                       skin::Tag(marks, "legendaryMark", {.tone = Tone::Purple, .key = "s_mode_legendary"}).node};
  root.Add<PlayCampainBox>(FrameOf(popup), std::move(links));
}

void BuildLose(Node& root) {
  const skin::PopupParts popup = ColumnPopup(root, {.ribbon = Tone::Red});
  Node& picture = popup.content.AddChild("picture", {.size = {780, 280}});
  // Settled while the popup is built. Unlimited health gives the infinite heart and leaves out the
  // "-1".
  const bool costsLife = !UseProfile::IsUnlimitedHealth();
  skin::Icon(picture, "heart", {.size = 290, .sprite = costsLife ? "icon/heart_broken" : "icon/heart_infinite"})
      .GetNode()
      .Add<skin::Wiggle>(7.0f);
  if (costsLife)
    skin::Number(picture, "cost",
                 {.at = {170, -80}, .size = {200, 130}, .tone = Tone::Red, .text = "-1", .fontSize = 100});
  skin::Heading(popup.content, "verdict", {.key = "s_level_failed"});
  // LoseBox inherits the base constructor, so it takes the same links.
  root.Add<LoseBox>(FrameOf(popup), AddControls(popup, "icon/retry", "s_try_again"));
}

const RegisteredTemplate kLevelStart(PathPopups::PLAY_CAMPAIN_BOX, BuildLevelStart);
const RegisteredTemplate kLose(PathPopups::LOSE_BOX, BuildLose);

}  // namespace
}  // namespace pelmora
