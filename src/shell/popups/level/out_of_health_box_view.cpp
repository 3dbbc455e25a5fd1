/*
 * Builds the popup for a player short of lives as one column: heart, hint, timer, coin button and
 * video button. The price and the video's number of lives are read from the current segment and
 * written once, here. The life count, the time left and the state of the buttons change later, so
 * those parts go to OutOfHealthBox as links.
 */
#include "engine/core/text.h"
#include "services/segments/segment_controller.h"
#include "shell/popups/column_popup.h"
#include "shell/popups/level/out_of_health_box.h"
#include "shell/popups/level/video_prize_button.h"

namespace pelmora {
namespace {

using skin::Tone;

constexpr Vec2 kButtonSize{660, 150};

void Build(Node& root) {
  const CoreGameData::HealthConfig& rules = CurrentSegment().coreGameData.config->healthConfig;
  const skin::PopupParts popup = ColumnPopup(root, {.key = "s_title_more_lives"});

  Node& picture = popup.content.AddChild("picture", {.size = {780, 310}});
  skin::Sunburst(picture, "rays", {.size = 480, .tint = skin::ShadesOf(Tone::Pink).light});
  Node& heart = skin::Icon(picture, "heart", {.size = 320, .sprite = "icon/heart"}).GetNode();
  heart.Add<skin::Pulse>(0.06f, 1.1f);
  // A child of the heart, so the number beats along with it.
  Label& lives =
      skin::Number(heart, "currentHealthTxt", {.at = {0, 6}, .size = {220, 190}, .tone = Tone::Red, .fontSize = 140});

  skin::Body(popup.content, "hint", {.size = {740, 64}, .key = "s_lives_back_in"});
  Label& timeLeft = skin::Timer(popup.content, "timer", {.size = {340, 88}}).label;
  timeLeft.GetNode().SetName("coolDownRefillTxt");

  Button& refillBtn = skin::Button(popup.content, "refillBtn", {.size = kButtonSize});
  // The button gets no text of its own; the word, the coin and the price are placed side by side
  // on its face.
  Node& face = skin::FaceOf(refillBtn);
  skin::Title(face, "refillTxt",
              {.at = {-110, 8}, .size = {360, 110}, .tone = Tone::Green, .key = "s_refill", .fontSize = 62});
  skin::Icon(face, "coin", {.at = {120, 8}, .size = 84, .sprite = "icon/coin"});
  skin::Number(face, "priceRefillTxt",
               {.at = {230, 8},
                .size = {140, 90},
                .tone = Tone::Green,
                .text = std::to_string(rules.priceCoinReFillHeath),
                .fontSize = 64});

  // InitState hides the button when the rules forbid the video, but this node follows a different
  // switch and may stay on. Its height of 0 keeps it from leaving a gap of 150 in the column.
  Node& video =
      popup.content.AddChild("videoObj", {.size = {kButtonSize.x, rules.isAddHealthVideo ? kButtonSize.y : 0}});
  // A setting of 2 lives reads as "+2".
  Button& videoBtn =
      VideoPrizeButton(video, "watchVideoAddHealthBtn",
                       {.size = kButtonSize, .icon = "icon/heart", .text = Format("+{0}", rules.addHeathVideo)});

  const OutOfHealthBox::Links links{.currentHealthTxt = lives,
                                    .coolDownRefillTxt = timeLeft,
                                    .refillBtn = refillBtn,
                                    .videoObj = video,
                                    .watchVideoAddHealthBtn = videoBtn,
                                    .closeBtn = popup.closeBtn};
  root.Add<OutOfHealthBox>(FrameOf(popup), links);
}

const RegisteredTemplate kTemplate(PathPopups::OUT_OF_HEALTH_BOX, Build);

}  // namespace
}  // namespace pelmora
