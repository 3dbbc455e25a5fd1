/*
 * Checks the state of the saves in every frame and, once the conditions for a popup are met, shows
 * one message that matches the kind of trouble. Until then nothing is remembered, so trouble that
 * ends before the home scene is reached goes untold.
 */
#include "shell/save_trouble_notice.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "foundation/localisation/localize.h"
#include "shell/popups/box_controller.h"
#include "shell/popups/confirm_box.h"

namespace pelmora {
namespace {

constexpr std::string_view kHomeScene = "HomeScene";
// A path reads from left to right in any language, also inside right-to-left text.
constexpr std::string_view kLeftToRightIsolate = "\u2066";
// Ends the isolate, so that the text after the path returns to its own direction.
constexpr std::string_view kEndOfIsolate = "\u2069";

std::string MessageOf(SaveTrouble trouble) {
  switch (trouble) {
    case SaveTrouble::DiskFull: return Localize("s_saves_disk_full");
    case SaveTrouble::Unwritable:
      return Localize("s_saves_unwritable",
                      fmt::format("{}{}{}", kLeftToRightIsolate, Prefs::Folder().string(), kEndOfIsolate));
    default: return Localize("s_saves_failing");
  }
}

}  // namespace

void SaveTroubleNotice::OnFrame() {
  const SaveTrouble trouble = Prefs::Trouble();
  if (isTold || trouble == SaveTrouble::None || Scenes::IsLoading() || Scenes::Current() != kHomeScene) return;
  if (BoxController::Instance().IsShowingPopup()) return;
  // Set only when the box is really about to open; the returns above leave it false, and the next
  // frame tries again.
  isTold = true;
  ConfirmBox::Setup().AddMessageYes(Localize("s_saves_title"), MessageOf(trouble));
}

}  // namespace pelmora
