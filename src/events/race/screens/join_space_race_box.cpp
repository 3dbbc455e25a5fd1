#include "events/race/screens/join_space_race_box.h"

#include "engine/ui/button.h"
#include "events/race/screens/race_widgets.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {

JoinSpaceRaceBox& JoinSpaceRaceBox::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<JoinSpaceRaceBox>(PathPopups::JOIN_SPACE_RACE_BOX);
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void JoinSpaceRaceBox::Init() {
  ui.joinRaceBtn->clicked.Listen({this, &JoinSpaceRaceBox::OnClickJoinRace});
  ui.closeBtn->clicked.Listen({this, &JoinSpaceRaceBox::Close});
}

void JoinSpaceRaceBox::OnClickJoinRace() { JoinRaceFrom(*this, *ui.joinRaceBtn); }

}  // namespace pelmora
