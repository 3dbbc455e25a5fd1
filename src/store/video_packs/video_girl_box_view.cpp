/*
 * Builds the node tree of the video reward popup and hands its parts to VideoGirlBox as links. The
 * static registration at the end ties the Build function to the popup's path, and Build calls the
 * helpers for the stage and, through a template, for each reward. Behaviour such as the delayed
 * decline button lives in the box, not here.
 */
#include "engine/graphics/canvas_group.h"
#include "engine/input/touch_area.h"
#include "engine/ui/layout.h"
#include "shell/popups/box_view.h"
#include "shell/popups/rewards/reward_element_view.h"
#include "store/video_packs/video_girl_box.h"

namespace pelmora {
namespace {

using skin::Tone;

// Serves as the template that VideoGirlBox::ElementAt copies into the row, once for each element
// its pool lacks.
void BuildReward(Node& root) {
  constexpr float kSize = 220;
  root.SetSize({kSize, kSize});
  root.Add<RewardElement>(BuildRewardElement(root, {.size = kSize, .hasWell = true}));
}

void BuildStage(Node& content) {
  Node& stage = skin::Card(content, "stage", {.at = {0, 290}, .size = {770, 440}, .tone = Tone::Purple}).GetNode();
  skin::Sunburst(stage, "rays", {.size = 430});
  skin::Icon(stage, "gift", {.at = {-255, -80}, .size = 180, .sprite = "icon/gift"}).GetNode().Add<skin::Wiggle>();
  skin::Icon(stage, "coins", {.at = {255, -80}, .size = 200, .sprite = "icon/coins_3"});
  skin::Icon(stage, "fairy", {.at = {0, 5}, .size = 370, .sprite = "ads/fairy"}).GetNode().Add<skin::Bob>();
  skin::Emitter(stage, "sparkles", {.size = 420});
}

void Build(Node& root) {
  const skin::PopupParts popup =
      skin::Popup(AsPopupRoot(root),
                  {.at = {0, 90}, .size = {920, 1260}, .tone = Tone::Pink, .key = "s_fairy_gift", .hasClose = false});
  Node& content = popup.content;
  // The panel keeps its own taps, so that only one beside it declines.
  Button& closeBG = skin::TapArea(popup.shade.GetNode(), "closeBG");
  popup.mainPanel.Add<TouchArea>();

  BuildStage(content);
  skin::Body(content, "detail", {.at = {0, -5}, .size = {760, 120}, .key = "s_fairy_gift_detail"});
  Node& row = content.AddChild("parentReward", {.at = {0, -195}});
  // The row starts empty and is filled at run time. Three rewards of 220 with two gaps of 30 take
  // 720 units, within the panel's 920.
  row.Add<RowLayout>(LayoutOptions{.spacing = 30});
  Button& watch = skin::VideoButton(content, "watchVideoBtn", {.at = {0, -425}, .size = {540, 160}, .key = "s_watch"});
  skin::FaceOf(watch).Add<skin::Shine>();

  // The canvas group sits on the button's parent, so the box can fade the whole button through one
  // alpha value while it switches the button itself on and off.
  Node& decline = popup.mainPanel.AddChild("noThankCG", {.at = {0, -95}, .anchor = anchor::kBottom});
  const VideoGirlBox::Links links{
      .rewardTemplate = Template("reward", BuildReward),
      .parentReward = row,
      .watchVideoBtn = watch,
      .closeBG = closeBG,
      .noThankBtn = skin::Button(decline, "noThankBtn", {.size = {420, 116}, .tone = Tone::Blue, .key = "s_no_thanks"}),
      .noThankCG = decline.Add<CanvasGroup>(),
  };
  root.Add<VideoGirlBox>(FrameOf(popup), links);
}

// Must use the same path that VideoGirlBox::Setup asks for, or the box would not find this view.
const RegisteredTemplate kTemplate(PathPopups::VIDEO_GIRL_BOX, Build);

}  // namespace
}  // namespace pelmora
