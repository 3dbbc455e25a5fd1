/*
 * Builds the rating popup as a column with a face, a question, a row of stars and a confirm
 * button, and registers it under the path that DialogueRate::Setup asks for.
 */
#include "engine/core/text.h"
#include "shell/popups/column_popup.h"
#include "shell/popups/settings/dialogue_rate.h"

namespace pelmora {
namespace {

constexpr int kStars = 5;
constexpr float kStarSize = 150;

DialogueRate::Star AddStar(Node& row, int number) {
  // Star 3 is the middle one, so the five stand at -300, -150, 0, 150 and 300. Another kStars
  // would need another middle.
  const Vec2 at{static_cast<float>(number - 3) * kStarSize, 0};
  Button& button = skin::PlainButton(row, Format("star{0}", number), {.at = at, .size = {kStarSize, kStarSize}});
  skin::Icon(skin::FaceOf(button), "empty", {.size = kStarSize - 24, .sprite = "icon/star_empty"});
  // The full star is 150 wide and the empty one 126, so it hides the empty one completely when
  // active.
  return {button, skin::Icon(skin::FaceOf(button), "full", {.size = kStarSize, .sprite = "icon/star"}).GetNode()};
}

void Build(Node& root) {
  const skin::PopupParts popup =
      ColumnPopup(root.SetName("DialogueRate"), {.tone = skin::Tone::Purple, .key = "s_rate_us"});
  skin::Icon(popup.content, "face", {.size = 250, .sprite = "shell/star_struck"}).GetNode().Add<skin::Wiggle>(6.0f);
  skin::Body(popup.content, "question", {.size = {740, 140}, .key = "s_rate_question"});

  Node& row = popup.content.AddChild("stars", {.size = {780, 190}});
  std::vector<DialogueRate::Star> stars;
  for (int number = 1; number <= kStars; ++number) stars.push_back(AddStar(row, number));

  // The stars go in from left to right, as DialogueRate counts them by position. The hand is a
  // child of the same row, so it can move to their x values directly.
  DialogueRate::Links links{
      .stars = std::move(stars),
      .btnConfirm = skin::Button(popup.content, "btnConfirm", {.size = {560, 150}, .key = "s_rate"}),
      .btnClose = popup.closeBtn,
      .animTut = skin::Icon(row, "animTut", {.at = {0, -60}, .size = 130, .sprite = "icon/hand"}).GetNode(),
  };
  root.Add<DialogueRate>(FrameOf(popup), std::move(links));
}

const RegisteredTemplate kTemplate(PathPopups::RATE_GAME_BOX, Build);

}  // namespace
}  // namespace pelmora
