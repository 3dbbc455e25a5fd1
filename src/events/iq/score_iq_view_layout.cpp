/*
 * Builds the score counter and the combo bar under one root, then hands their labels and the bar's
 * fill to the view, which needs to know nothing of the layout. The label nodes are named after the
 * view's links.
 */
#include "events/iq/score_iq_view.h"
#include "skin/skin.h"

namespace pelmora {

ScoreIQView& MakeScoreIQView(Node& hud) {
  Node& root = hud.AddChild("ScoreIQView", {.at = {165, -80}, .anchor = anchor::kTopLeft});
  const skin::CounterParts score = skin::Counter(root, "score", {.size = {250, 70}, .icon = "icon/brain"});
  const skin::BarParts chain =
      skin::Bar(root, "chain", {.at = {-18, -100}, .size = {220, 56}, .tone = skin::Tone::Pink, .fontSize = 40});
  score.label.GetNode().SetName("iqTxt");
  chain.label.GetNode().SetName("comboTxt");
  return root.Add<ScoreIQView>(
      ScoreIQView::Links{.iqTxt = score.label, .progessComboImg = chain.fill, .comboTxt = chain.label});
}

}  // namespace pelmora
