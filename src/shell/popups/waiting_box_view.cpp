/*
 * Builds both overlays around one cover: a shade, a spinner, a status text and a cancel button
 * that starts hidden. The full overlay has a second group with a spinner in the corner, and
 * `WaitingBox` shows one group or the other; the small overlay is the cover alone.
 */
#include "shell/popups/box_view.h"
#include "shell/popups/waiting_box.h"

namespace pelmora {
namespace {

constexpr float kSpinnerPeriod = 1;

void AddSpinner(Node& parent, Vec2 at, float size, Vec2 anchor = anchor::kCentre) {
  skin::Icon(parent, "spinner", {.at = at, .size = size, .anchor = anchor, .sprite = "ui/spinner"})
      .GetNode()
      .Add<skin::Spin>(kSpinnerPeriod);
}

WaitingOverlay::Links BuildCover(Node& parent, float spinnerSize) {
  skin::Shade(parent);
  AddSpinner(parent, {0, 60}, spinnerSize);
  Button& cancelButton =
      skin::Button(parent, "cancelButton", {.at = {0, -340}, .tone = skin::Tone::Red, .key = "s_cancel"});
  cancelButton.SetActive(false);
  return {.msgText = skin::Body(parent, "msgText", {.at = {0, -150}, .on = skin::On::Dark}),
          .cancelButton = cancelButton};
}

void BuildFull(Node& root) {
  Node& main = skin::Group(AsPopupRoot(root, Layer::Overlay), "main");
  // Hangs beside `main`, not inside it, because a child would vanish when `ShowForm` switches
  // `main` off.
  Node& minimise = skin::Group(root, "minimise").SetActive(false);
  AddSpinner(minimise, {-90, 260}, 100, anchor::kBottomRight);
  root.Add<WaitingBox>(BuildCover(main, 200), main, minimise);
}

void BuildSmall(Node& root) { root.Add<WaitingSmallBox>(BuildCover(AsPopupRoot(root, Layer::Overlay), 120)); }

const RegisteredTemplate kFull(PathPopups::WAITING_BOX, BuildFull);
const RegisteredTemplate kSmall(PathPopups::WAITING_BOX_SMALL, BuildSmall);

}  // namespace
}  // namespace pelmora
