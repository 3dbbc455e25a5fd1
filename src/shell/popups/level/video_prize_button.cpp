/*
 * Lays out a video button as a row of video icon, amount and prize icon.
 */
#include "shell/popups/level/video_prize_button.h"

#include <utility>

namespace pelmora {

Button& VideoPrizeButton(Node& parent, std::string name, skin::ButtonOptions options) {
  constexpr float kAmountWidth = 150;
  constexpr float kIconSize = 100;
  // Taken out of the options so that skin::Button does not draw the prize as its own icon.
  const std::string prize = std::exchange(options.icon, {});
  options.tone = skin::Tone::Orange;
  Button& button = skin::Button(parent, std::move(name), options);
  Node& amount = skin::LabelOf(button).GetNode();
  amount.SetSize({kAmountWidth, amount.Size().y});
  // Half of each width, (150 + 100) / 2 = 125, makes the icons touch the amount's box.
  const Vec2 side{(kAmountWidth + kIconSize) / 2, 0};
  skin::Icon(skin::FaceOf(button), "video",
             {.at = amount.Position() - side, .size = kIconSize, .sprite = "icon/video"});
  skin::Icon(skin::FaceOf(button), "prize", {.at = amount.Position() + side, .size = kIconSize, .sprite = prize});
  return button;
}

}  // namespace pelmora
