#include "engine/graphics/canvas_group.h"
#include "events/challenges/challenge_parts_view.h"
#include "events/royal_pass/active_royal_pass_box.h"
#include "events/royal_pass/royal_pass_tut_box.h"
#include "shell/popups/box_view.h"
#include "shell/widgets/tut_popup_element.h"

namespace pelmora {
namespace {

using skin::Tone;

TutPopupElement& AsGroup(Node& node) {
  return node.Add<TutPopupElement>(TutPopupElement::Links{.canvasGroup = {node.Add<CanvasGroup>()}});
}

TutPopupElement& AsArrow(Image& arrow) {
  return arrow.GetNode().Add<TutPopupElement>(TutPopupElement::Links{.imageBG = {arrow}});
}

void BuildTutorialBox(Node& root) {
  const HowToParts page =
      BuildHowTo(root, "s_royal_pass", Tone::Purple,
                 {{{{"Sprite/fruits/9", "icon/star", "Sprite/fruits/3"}, "s_how_to_win_levels"},
                   {{"icon/crown", "events/castle", "icon/crown"}, "s_royal_how_to_collect"},
                   {{"icon/coins_3", "icon/chest_purple", "icon/magnet"}, "s_royal_how_to_claim"}}});
  Node& note =
      skin::Card(page.popup.content, "note", {.at = {0, -550}, .size = {940, 190}, .tone = Tone::Orange}).GetNode();
  skin::Icon(note, "crown", {.at = {-370, 12}, .size = 150, .sprite = "icon/crown"});
  skin::Body(note, "text", {.at = {80, 8}, .size = {700, 140}, .tone = Tone::Orange, .key = "s_royal_how_to_note"});
  page.continueBtn.GetNode().BringToFront();

  const RoyalPassTutBox::Elements elements{
      AsGroup(*page.steps[0]),
      AsArrow(*page.arrows[0]),
      AsGroup(*page.steps[1]),
      AsArrow(*page.arrows[1]),
      AsGroup(*page.steps[2]),
      AsGroup(note),
      page.continueTxt.GetNode().Add<TutPopupElement>(TutPopupElement::Links{.textContent = {page.continueTxt}}),
  };
  root.Add<RoyalPassTutBox>(ChallengeBox::Frame{FrameOf(page.popup), {page.continueBtn}}, elements);
}

void AddPerk(Node& content, float y, const std::string& icon, const std::string& key) {
  Node& row = skin::Well(content, "perk", {.at = {0, y}, .size = {780, 136}}).GetNode();
  skin::Icon(row, "icon", {.at = {-305, 4}, .size = 124, .sprite = icon});
  skin::Body(row, "text", {.at = {75, 0}, .size = {590, 120}, .key = key, .align = TextAlign::Left});
}

void BuildBuyBox(Node& root) {
  const auto popup = skin::Popup(
      AsPopupRoot(root), {.size = {940, 1420}, .tone = Tone::Purple, .key = "s_royal_pass", .ribbon = Tone::Orange});
  Node& content = popup.content;
  Node& stage = MakeEventStage(content, {.at = {0, 405}, .size = {780, 380}}, Tone::Purple);
  MakeFloatingArt(stage, {.at = {-250, -30}, .size = 230, .sprite = "icon/chest_purple"}, 8);
  MakeFloatingArt(stage, {.at = {250, -30}, .size = 220, .sprite = "icon/chest_red"}, -8);
  MakeFloatingArt(stage, {.at = {0, 25}, .size = 290, .sprite = "icon/crown"});
  const skin::Labelled timer = skin::Timer(content, "timeLeftTxt", {.at = {0, 215}, .size = {350, 72}});
  AddPerk(content, 85, "icon/gift", "s_royal_perk_prizes");
  AddPerk(content, -65, "icon/heart_eight", "s_royal_perk_lives");
  AddPerk(content, -215, "icon/gold_name", "s_royal_perk_name");
  skin::Caption(content, "term", {.at = {0, -350}, .key = "s_royal_pass_term", .fontSize = 36});
  Button& buyBtn = skin::Button(content, "buyBtn", {.at = {0, -500}});
  skin::FaceOf(buyBtn).Add<skin::Shine>();
  root.Add<ActiveRoyalPassBox>(FrameOf(popup), BasePackBox::Links{buyBtn, skin::LabelOf(buyBtn)}, popup.closeBtn,
                               Ref(timer.label));
}

const RegisteredTemplate kTutorialTemplate(PathPopups::ROYAL_PASS_TUT_BOX, BuildTutorialBox);
const RegisteredTemplate kBuyTemplate(PathPopups::ACTIVE_ROYAL_PASS_BOX, BuildBuyBox);

}  // namespace
}  // namespace pelmora
