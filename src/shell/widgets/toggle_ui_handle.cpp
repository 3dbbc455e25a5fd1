/*
 * Sets the toggle's state between dropping the old listener and adding the new one, so calling
 * `Init` again neither runs nor doubles the actions.
 */
#include "shell/widgets/toggle_ui_handle.h"

#include "engine/ui/toggle.h"

namespace pelmora {

void ToggleUIHandle::Init(Action actionOn, Action actionOff, bool isOn) {
  clickBtn->changed.Forget(this);
  clickBtn->SetOn(isOn);
  clickBtn->changed.Listen({this, [actionOn, actionOff](bool isNowOn) { (isNowOn ? actionOn : actionOff)(); }});
}

void ToggleUIHandle::OnClickChoice() { clickBtn->SetOn(!clickBtn->IsOn()); }

}  // namespace pelmora
