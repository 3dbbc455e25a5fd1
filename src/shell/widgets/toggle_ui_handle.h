#pragma once

#include "engine/scene/component.h"

namespace pelmora {

class Toggle;

// A switch that runs one action when it goes on and another when it goes off.
class ToggleUIHandle : public Component {
 public:
  explicit ToggleUIHandle(Link<Toggle> clickBtn) : clickBtn(clickBtn) {}

  // Shows the state and runs neither action.
  void Init(Action actionOn, Action actionOff, bool isOn);
  // Flips it, as a tap does.
  void OnClickChoice();

 private:
  Ref<Toggle> clickBtn;
};

}  // namespace pelmora
