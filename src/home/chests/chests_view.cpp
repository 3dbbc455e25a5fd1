/*
 * Builds the nodes of the two home chests and of their info popups, and hands them to the
 * components that drive them. Both chests share MakeChestBar and both popups share MakeInfoPopup
 * and MakeWaysOut; the builders differ in tone, picture and what they add. The popup builders are
 * registered by path, and the Setup methods obtain their boxes by the same paths.
 */
#include "home/chests/chest_info_boxes.h"
#include "home/chests/level_chest_controller.h"
#include "home/chests/start_chest_controller.h"
#include "home/chests/start_chest_effect.h"
#include "home/home_scene_view.h"
#include "shell/popups/box_view.h"

namespace pelmora {
namespace {

using skin::Tone;

// A bar that runs from what fills it towards the chest.
HomeChest::View MakeChestBar(Node& root, TypeChest type, Tone tone, std::string source) {
  // The bar is laid out from the root's size, so the root must have its place before this runs.
  const Vec2 size = root.Size();
  Button& button = skin::PlainButton(root, "chestBtn", {.size = size});
  // Starts hidden. This node becomes the view's chestObj, which HomeChest::Init turns on once the
  // chest is unlocked.
  button.SetActive(false);
  Node& face = skin::FaceOf(button);
  constexpr float kBarShift = -20;
  // The picture sits on the bar's left end, half out of it, so that the words keep most of the bar.
  constexpr float kSourceRoom = 44;
  constexpr float kChestRoom = 96;
  // On a root 400 wide the bar is 330 wide and the words get 260. Their middle belongs at (44 -
  // 96) / 2 = -26 from the root's, and as the bar itself sits at -20, that leaves -6 within the
  // bar.
  const skin::BarParts bar = skin::Bar(face, "bar", {.at = {kBarShift, 0}, .size = {size.x - 70, 58}, .tone = tone});
  // The words keep to the stretch that neither the picture at the left nor the chest covers.
  bar.label.GetNode()
      .SetName("progessTxt")
      .SetSize({size.x - kSourceRoom - kChestRoom, 58})
      .SetPosition({(kSourceRoom - kChestRoom) / 2 - kBarShift, 0});
  skin::Icon(face, "source", {.at = {8, 2}, .size = 64, .anchor = anchor::kLeft, .sprite = std::move(source)});
  // A node of its own around the picture, so that the punch in FillBar moves the chest and not the
  // bar.
  Node& chest = face.AddChild("chestAnim", {.at = {-46, 10}, .anchor = anchor::kRight});
  skin::Icon(chest, "picture", {.size = 116, .sprite = ChestSprite(type)});
  return {button.GetNode(), chest, bar.fill, bar.label, button};
}

skin::PopupParts MakeInfoPopup(Node& root, TypeChest type, std::string key) {
  const skin::PopupParts popup = skin::Popup(AsPopupRoot(root), {.size = {900, 1120}, .key = std::move(key)});
  skin::Sunburst(popup.content, "rays", {.at = {0, 220}, .size = 560, .tint = skin::kGold});
  skin::Icon(popup.content, "chest", {.at = {0, 250}, .size = 420, .sprite = ChestSprite(type)})
      .GetNode()
      .Add<skin::Wiggle>();
  return popup;
}

// The close button comes with the popup, so just the continue button is made here.
ChestInfoBox::Links MakeWaysOut(const skin::PopupParts& popup) {
  return {skin::Button(popup.content, "continueBtn", {.at = {0, 90}, .anchor = anchor::kBottom, .key = "s_ok"}),
          popup.closeBtn};
}

// The text is left without words, as ChestLevelInfoBox::Setup writes the level each time it is
// called.
void BuildLevelInfo(Node& root) {
  const skin::PopupParts popup = MakeInfoPopup(root, TypeChest::LevelChest, "s_level_chest");
  Label& text = skin::Body(popup.content, "levelPassTxt", {.at = {0, -130}, .fontSize = 54});
  root.Add<ChestLevelInfoBox>(FrameOf(popup), MakeWaysOut(popup), text);
}

void BuildStarInfo(Node& root) {
  const skin::PopupParts popup = MakeInfoPopup(root, TypeChest::StarChest, "s_star_chest");
  const skin::BarParts bar =
      skin::Bar(popup.content, "bar", {.at = {20, -40}, .size = {560, 76}, .tone = Tone::Orange});
  bar.label.GetNode().SetName("progessTxt");
  skin::Icon(bar.node, "star", {.at = {0, 4}, .anchor = anchor::kLeft, .sprite = "icon/star"});
  skin::Body(popup.content, "detail", {.at = {0, -185}, .size = {720, 150}, .key = "s_star_chest_detail"});
  root.Add<ChestStarInfoBox>(FrameOf(popup), MakeWaysOut(popup), bar.fill, bar.label);
}

// The path must be the one that Setup passes to ObtainBox.
const RegisteredTemplate kLevelInfo(PathPopups::CHEST_LEVEL_INFO_BOX, BuildLevelInfo);
const RegisteredTemplate kStarInfo(PathPopups::CHEST_STAR_INFO_BOX, BuildStarInfo);

}  // namespace

LevelChestController& MakeLevelChest(Node& parent, const Place& place) {
  Node& root = parent.AddChild("LevelChest", place);
  return root.Add<LevelChestController>(MakeChestBar(root, TypeChest::LevelChest, Tone::Green, "icon/done"));
}

StartChestController& MakeStarChest(Node& parent, const Place& place) {
  Node& root = parent.AddChild("StarChest", place);
  // Kept in a variable because the effect and the spawn point both hang under its chestAnim. That
  // makes the chest's middle the x of 0 that the flying stars slide to, from a spawn point 240 to
  // the left.
  const HomeChest::View view = MakeChestBar(root, TypeChest::StarChest, Tone::Orange, "icon/star");
  return root.Add<StartChestController>(view, MakeStartChestEffect(*view.chestAnim, "icon/star"),
                                        view.chestAnim->AddChild("posStarSpawn", {.at = {-240, -10}}));
}

}  // namespace pelmora
