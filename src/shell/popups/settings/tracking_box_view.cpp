/*
 * Registers the builder of the tracking popup under the path that `TrackingBox::Setup` asks for.
 * It lays out an icon, the question and two buttons, then adds the component that listens to them.
 */
#include "shell/popups/column_popup.h"
#include "shell/popups/settings/tracking_box.h"

namespace pelmora {
namespace {

void Build(Node& root) {
  constexpr Vec2 kButtonSize{620, 140};
  const skin::PopupParts popup =
      ColumnPopup(root, {.tone = skin::Tone::Teal, .key = "s_personalised_ads", .hasClose = false});
  skin::Icon(popup.content, "shield", {.size = 240, .sprite = "shell/shield"}).GetNode().Add<skin::Bob>();
  skin::Body(popup.content, "question", {.size = {740, 260}, .key = "s_tracking_question"});
  Button& yes = skin::Button(popup.content, "yesTrackingBtn", {.size = kButtonSize, .key = "s_tracking_yes"});
  Button& no = skin::Button(popup.content, "noTrackingBtn",
                            {.size = kButtonSize, .tone = skin::Tone::Blue, .key = "s_no_thanks"});
  // The order decides the meaning: both arguments are buttons, so swapping them would still
  // compile and save the opposite answer.
  root.Add<TrackingBox>(FrameOf(popup), yes, no);
}

const RegisteredTemplate kTemplate(PathPopups::TRACKING_BOX, Build);

}  // namespace
}  // namespace pelmora
