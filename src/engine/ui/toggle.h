#pragma once

#include "engine/ui/button.h"

namespace pelmora {

// A button that flips between on and off with each click.
class Toggle : public Button {
 public:
  explicit Toggle(bool isOn = false) : isOn(isOn) {
    clicked.Listen({this, [this] { SetOn(!IsOn()); }});
  }

  Signal<bool> changed;

  bool IsOn() const { return isOn; }
  void SetOn(bool value) {
    if (std::exchange(isOn, value) != value) changed.Post(value);
  }

 private:
  bool isOn;
};

}  // namespace pelmora
