#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class Image;
class Label;
class Sprite;

// The bubble over an element, with its picture and its price.
class BuildStoryButton : public Component {
 public:
  struct Links {
    Link<Button> buildBtn;
    Link<Label> numHammerRequireTxt;
    Link<Component> buildBtnAnimator;
    // Pops in and out, with the button on it.
    Link<Node> iconBuildObj;
    Link<Image> iconBuildImg;
  };

  explicit BuildStoryButton(const Links& ui) : ui(ui) {}

  void Init(int hammerRequire, bool isAutoBuild, const Sprite& iconBuildSpr, const Action& onClickBuild);
  // With `isControlApear` it pops in even if it is there already.
  void AppearIconBuild(bool isAppear, bool isControlApear) const;

 private:
  Links ui;
  bool isAutoBuildOnFinsih = false;
};

}  // namespace pelmora
