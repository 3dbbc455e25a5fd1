/*
 * Lays out the popup for a finished story and registers it under the path that Setup asks for. The
 * decorations live on the nodes alone, and just the picture and the button are passed on to the
 * box.
 */
#include "home/story/popups/complete_story_box.h"
#include "shell/popups/box_view.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  const skin::PopupParts popup = skin::OpenPopup(AsPopupRoot(root));
  Node& content = popup.content;
  skin::Sunburst(content, "rays", {.at = {0, 40}, .size = 1700});
  // The picture and the sparkles are children of this tilted node, so they lean and bob together
  // with the frame.
  Node& photo =
      skin::Panel(content, "photo", {.at = {0, 40}, .size = {820, 830}, .tone = skin::Tone::Orange}).GetNode();
  photo.SetRotation(-3).Add<skin::Bob>();
  Image& picture = skin::Icon(photo, "iconStoryImg", {.at = {0, 5}, .size = 730});
  skin::Emitter(photo, "sparkle", {.size = 960});
  // The paper flies over the picture but behind the title, which it would otherwise hide.
  skin::Emitter(content, "confetti", {.at = {0, 200}, .size = 1400, .effect = skin::Effect::Confetti});
  skin::Ribbon(content, "title", {.at = {0, 580}, .size = {900, 190}, .key = "s_story_complete"});

  const CompleteStoryBox::Links links{
      .iconStoryImg = picture,
      .continueBtn = skin::Button(content, "continueBtn", {.at = {0, -560}, .key = "s_story_continue"}),
  };
  // Added last, because the box takes links to widgets that must already exist.
  root.Add<CompleteStoryBox>(FrameOf(popup), links);
}

const RegisteredTemplate kTemplate(PathPopups::COMPLETE_STORY_BOX, Build);

}  // namespace
}  // namespace pelmora
