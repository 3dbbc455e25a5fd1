/*
 * Builds the nodes of a booster's button and returns the links that `ItemUI` drives. The unlocked
 * body and the lock are siblings under the root, because `ItemUI::InitState` shows one and hides
 * the other. What is built here is only a starting state, and `ItemUI` sets the texts, pictures
 * and visibility later.
 */
#include "shell/widgets/item_ui_view.h"

#include "skin/skin.h"

namespace pelmora {

ItemUI::Links BuildItemUI(Node& root) {
  using skin::Tone;
  constexpr Vec2 kCorner{68, 68};
  constexpr Vec2 kBadgeSize{68, 68};
  root.SetSize({kItemUISize, kItemUISize});

  Node& body = skin::Group(root, "bodyUnlock");
  Image& highlight = skin::Sunburst(body, "fxSuggetUse", {.size = 400, .tint = kWhite});
  // Stays hidden until `SuggetUseItem` turns the hint on.
  highlight.SetActive(false);
  Button& useBtn = skin::SquareButton(body, "useBtn", {.size = kItemUISize});
  Node& face = skin::FaceOf(useBtn);
  Image& icon = skin::IconOf(useBtn);
  // Keeps an icon readable on a button of its own colour.
  skin::Glow(face, "glow", {.at = icon.GetNode().Position(), .size = 190, .tint = kWhite});
  // Takes the icon's place before the next statement moves the icon to the origin of this node.
  // The hint scales and turns this wrapper, so the scale that `ItemUI::Init` may give the icon
  // itself is kept.
  Node& iconScaleObj = face.AddChild("iconScaleObj", {.at = icon.GetNode().Position()});
  icon.GetNode().SetPosition({}).SetParent(&iconScaleObj, false);

  // Shares its corner with the plus badge below. `InitState` shows this one with stock above zero
  // and the other without.
  const skin::Labelled stock = skin::Badge(face, "useObj", {.at = kCorner, .size = kBadgeSize, .text = "0"});
  stock.label.GetNode().SetName("numItemTxt");
  Node& add = skin::Badge(face, "addObj", {.at = kCorner, .size = kBadgeSize, .tone = Tone::Green, .text = " "}).node;
  skin::Icon(add, "plus", {.at = {0, 1}, .size = 40, .sprite = "icon/plus"});
  const skin::Labelled unlimited = skin::Timer(face, "unlimitedObj", {.at = {0, -78}, .size = {170, 52}});

  Button& lock = skin::TapArea(root, "lockObj");
  Image& bgLock = skin::Picture(lock.GetNode(), "bgLock", {.sprite = skin::Toned("ui/button", Tone::Grey)});
  // Fits the slices to the button's size: 168 / 200 = 0.84. The size is a float, so the division
  // keeps its fraction.
  bgLock.SetSliceScale(kItemUISize / 200);
  skin::Icon(lock.GetNode(), "lock", {.at = {0, 28}, .size = 88, .sprite = "icon/lock"});
  Label& level = skin::Number(lock.GetNode(), "levelUnlockTxt",
                              {.at = {0, -38}, .size = {150, 56}, .on = skin::On::Dark, .fontSize = 42});
  // The face must carry an `Image`, as its pointer is dereferenced for `bgItem` without a check.
  return {
      .bodyUnlock = body,
      .useBtn = useBtn,
      .bgItem = *face.Get<Image>(),
      .iconScaleObj = iconScaleObj,
      .iconItemImg = icon,
      .fxSuggetUse = highlight,
      .useObj = stock.node,
      .numItemTxt = stock.label,
      .addObj = add,
      .unlimitedObj = unlimited.node,
      .timeCoolDownUnlimited = unlimited.label,
      .lockObj = lock,
      .bgLock = bgLock,
      .levelUnlockTxt = level,
  };
}

}  // namespace pelmora
