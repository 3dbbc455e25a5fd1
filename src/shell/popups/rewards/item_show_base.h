#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class CanvasGroup;
class Image;
class Label;
struct RewardRandom;

// One reward as it comes out of a chest.
class ItemShowBase : public Component {
 public:
  struct Links {
    Link<CanvasGroup> body;
    Link<Image> iconImg;
    Ref<Label> amountTxt;
    Link<Node> unlimitedObj;
    // Shown when the amount is multiplied.
    Ref<Node> fxXValueObj;
  };

  explicit ItemShowBase(const Links& ui) : ui(ui) {}

  virtual void Init(const RewardRandom& reward);
  void XValueElement(int newValue, bool isUnlimitedItem) const;

  CanvasGroup& Body() const { return *ui.body; }

 protected:
  Links ui;
  int currentValue = 0;
};

}  // namespace pelmora
