#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class Label;

// The build panel's count of hammers.
class HammerTopUI : public Component {
 public:
  HammerTopUI(const Link<Label>& valueTxt, const Link<Button>& plusBtn) : valueTxt(valueTxt), plusBtn(plusBtn) {}

  void Init();
  void UpdateValue(bool isEnable);

 private:
  Ref<Label> valueTxt;
  Ref<Button> plusBtn;
};

}  // namespace pelmora
