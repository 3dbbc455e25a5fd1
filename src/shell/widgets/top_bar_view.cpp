/*
 * Builds the coin and heart counters on one shared pill and hands its parts to the component that
 * runs each. `MakePill` supplies a plus and a button in either case, so both components are given
 * the same set of links whether or not the counter can be tapped. The label nodes are renamed once
 * the pill is built, since the kit gives each of them the same name.
 */
#include "shell/widgets/top_bar_view.h"

#include "engine/graphics/canvas_group.h"
#include "skin/skin.h"

namespace pelmora {
namespace {

// Without a plus the pill is no button, so a hidden one stands in.
skin::CounterParts MakePill(Node& parent, std::string name, const Place& place, std::string icon, bool hasPlus) {
  skin::CounterParts pill =
      skin::Counter(parent, std::move(name),
                    {.at = place.at, .size = place.size, .anchor = place.anchor, .icon = icon, .hasPlus = hasPlus});
  if (!hasPlus) {
    pill.plus = pill.node.AddChild("plus").SetActive(false);
    pill.button = pill.plus->Add<Button>();
  }
  return pill;
}

}  // namespace

CoinTopUI& MakeCoinTopUI(Node& parent, const Place& place, bool canClickIAP) {
  const skin::CounterParts pill = MakePill(parent, "CoinTopUI", place, "icon/coin", canClickIAP);
  pill.label.GetNode().SetName("valueText");
  return pill.node.Add<CoinTopUI>(BaseTopButtonGUI::Links{pill.label, pill.plus, pill.button, canClickIAP});
}

HealthTopUI& MakeHealthTopUI(Node& parent, const Place& place, bool canClickIAP) {
  const skin::CounterParts pill = MakePill(parent, "HealthTopUI", place, "icon/heart", canClickIAP);
  // The pill's own label shows the time here, as the number of lives gets a second label on the
  // heart itself.
  pill.label.GetNode().SetName("timeCoolDownTxt");
  Node& heart = pill.icon.GetNode();
  Label& lives =
      skin::Number(heart, "valueText", {.at = {0, 2}, .size = {70, 64}, .on = skin::On::Dark, .fontSize = 48});
  Node& unlimited = skin::Picture(heart, "healthUnlimitedObj", {.sprite = "icon/heart_infinite"}).GetNode();

  const skin::Labelled bubble = skin::Bubble(
      pill.node, "fullHealthCG", {.at = {0, -130}, .size = {480, 130}, .key = "s_lives_full", .tail = skin::Tail::Up});
  auto& notice = bubble.node.Add<CanvasGroup>();
  // The bubble starts unseen and lets taps through to what it hangs over.
  notice.SetAlpha(0);
  notice.SetBlocksTaps(false);

  return pill.node.Add<HealthTopUI>(BaseTopButtonGUI::Links{lives, pill.plus, pill.button, canClickIAP},
                                    HealthTopUI::HealthLinks{notice, unlimited, pill.label});
}

}  // namespace pelmora
