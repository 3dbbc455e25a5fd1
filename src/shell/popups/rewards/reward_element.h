#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/template.h"

namespace pelmora {

class Image;
class Label;

// How a reward element shows its reward.
struct RewardLook {
  // Shown in place of the icon.
  const Template* rewardAnim = nullptr;
  // The element pops in.
  bool isAnim = true;
  // With either of these the amount is a time in seconds.
  bool isUnlimitedItem = false;
  bool isX2Item = false;
};

// One reward: its icon, its amount or time, and its marks.
class RewardElement : public Component {
 public:
  struct Links {
    Link<Image> iconImg;
    Ref<Label> valueTxt;
    Link<Node> unlimitedObj;
    Ref<Node> x2ItemObj;
    // Shown once the element has popped in.
    Ref<Node> rotateObj;
    // Shown when the amount is multiplied.
    Ref<Node> fxXValueObj;
  };

  explicit RewardElement(const Links& ui) : ui(ui) {}

  virtual void Init(const Sprite& iconSpr, int value, const RewardLook& look = {});
  virtual void SetUpUI(const Sprite& iconSpr, int value, const RewardLook& look = {});
  void XValueElement(int newValue, bool isUnlimitedItem = false) const;

  Image& IconImg() const { return *ui.iconImg; }

 protected:
  Links ui;
  int currentValue = 0;

 private:
  void ShowPicture(const Sprite& iconSpr, const Template* rewardAnim);

  Ref<Node> animCopy;
};

// The row of a purchase's rewards.
class RewardIAPElement : public RewardElement {
 public:
  using RewardElement::RewardElement;
};

// Marks a reward row that is drawn wholly by its template.
class RewardElement2 : public Component {};

}  // namespace pelmora
