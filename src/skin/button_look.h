#pragma once

#include <string>

#include "skin/buttons.h"

namespace pelmora::skin {

// Shows the state of the button on its node: the face gives under the finger and greys when it is out of reach.
class ButtonLook : public Component {
 public:
  // Gives the button's node a face, a look and a touch target of a finger's size.
  static ButtonLook& AddTo(pelmora::Button& button);

  ButtonLook(pelmora::Button& target, Node& faceNode);

  void SetTone(Tone value);

  Ref<Node> face;
  // Those that the button has. `ground` shows the sprite `groundSprite` in the button's tone.
  Ref<Image> ground;
  std::string groundSprite;
  Ref<Image> icon;
  Ref<Label> label;
  // False when the label lies on something other than the ground.
  bool tonesLabel = true;

 private:
  void OnDisable() override;
  void Give();
  void SpringBack();
  void Paint() const;

  Ref<pelmora::Button> button;
  Tone tone = Tone::Green;
  TweenHandle motion;
};

}  // namespace pelmora::skin
