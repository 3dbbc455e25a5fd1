#pragma once

#include "engine/scene/node.h"

namespace pelmora {

// Fades a whole branch or cuts it off from input. The three settings are independent.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  // When off, the widgets below still swallow taps but do not react.
  bool IsInteractable() const { return isInteractable; }
  void SetInteractable(bool value) { isInteractable = value; }
  // When off, taps pass through the branch.
  bool BlocksTaps() const { return blocksTaps; }
  void SetBlocksTaps(bool value) { blocksTaps = value; }

  Tweener<CanvasGroup> Tween() { return Tweener(*this); }

 private:
  float alpha = 1;
  bool isInteractable = true;
  bool blocksTaps = true;
};

}  // namespace pelmora
