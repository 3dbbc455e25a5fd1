/*
 * Lays out the popup that shows what each difficulty pays in hammers and registers it under its
 * path. The rows of pay are plain decoration, and the box receives only its two buttons.
 */
#include "home/story/popups/earn_more_hammer_box.h"
#include "shell/popups/box_view.h"

namespace pelmora {
namespace {

// Builds one reward with its difficulty tag hung below it as a child, so both move with x. A count
// of 2 is written as "+2".
void AddPay(Node& parent, float x, skin::Tone tone, std::string key, int hammers) {
  Node& pay = skin::Reward(parent, "pay",
                           {.at = {x, 170}, .size = 220, .icon = "icon/hammer", .text = "+" + std::to_string(hammers)})
                  .node;
  skin::Tag(pay, "difficulty", {.at = {0, 136}, .size = {240, 72}, .tone = tone, .key = std::move(key)});
}

void Build(Node& root) {
  const skin::PopupParts popup = skin::Popup(AsPopupRoot(root), {.size = {920, 960}, .key = "s_need_hammers"});
  // The amounts are only text on this popup: 1, 2 and 3 hammers, spaced 255 apart around the
  // centre.
  AddPay(popup.content, -255, skin::Tone::Green, "s_story_normal", 1);
  AddPay(popup.content, 0, skin::Tone::Red, "s_story_hard", 2);
  AddPay(popup.content, 255, skin::Tone::Purple, "s_story_legendary", 3);
  skin::Body(popup.content, "hint", {.at = {0, -70}, .key = "s_earn_hammers"});

  const EarnMoreHammerBox::Links links{
      .continueBtn =
          skin::Button(popup.content, "continueBtn", {.at = {0, 95}, .anchor = anchor::kBottom, .key = "s_story_play"}),
      .closeBtn = popup.closeBtn,
  };
  root.Add<EarnMoreHammerBox>(FrameOf(popup), links);
}

const RegisteredTemplate kTemplate(PathPopups::EARN_MORE_HAMMER_BOX, Build);

}  // namespace
}  // namespace pelmora
