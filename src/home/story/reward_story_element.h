#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class Image;
class Label;

// One mark of the build panel's row of progress. The last one carries the story's chest.
class RewardStoryElement : public Component {
 public:
  struct Links {
    Link<Label> indexRewardTxt;
    Link<Image> fillProgessImg;
    Link<Node> doneObj;
    Ref<Node> chestObj;
  };

  explicit RewardStoryElement(const Links& ui) : ui(ui) {}

  void Init(int indexReward, bool isClaimed, bool isChest) const;
  void OnElementBuildDone() const;

 private:
  Links ui;
};

}  // namespace pelmora
