/*
 * Stores the answer to a yes-or-no question: both buttons lead to one method, which saves the
 * choice, runs the caller's action and then closes the box.
 */
#include "shell/popups/settings/tracking_box.h"

#include "engine/ui/button.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {

TrackingBox& TrackingBox::Setup() { return ObtainBox<TrackingBox>(PathPopups::TRACKING_BOX); }

void TrackingBox::Init() {
  yesTrackingBtn->clicked.Listen({this, [this] { Answer(true); }});
  noTrackingBtn->clicked.Listen({this, [this] { Answer(false); }});
}

void TrackingBox::Answer(bool isAllowed) {
  // Set for either answer; only the next value tells yes from no.
  UseProfile::SetIsTrackedPremission(true);
  UseProfile::SetGDPRContentValue(isAllowed);
  actionCloseBox();
  Close();
}

}  // namespace pelmora
