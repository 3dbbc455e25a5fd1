#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"

namespace pelmora {

class Button;
class Image;
class InfoChestController;
class Label;
class RewardElement;

// One step of the royal pass: its number between the free prize and the paid one.
class RewardElementRoyalPass : public Component {
 public:
  struct Side {
    Link<Node> card;
    Link<RewardElement> rewardElement;
    Link<Node> doneObj;
    Link<Button> claimBtn;
    // Shows what a chest holds.
    Link<Button> infoBtn;
    Link<InfoChestController> infoChestController;
  };

  struct Links {
    Side free;
    Side royal;
    Link<Node> lockObjRoyal;
    Link<Image> indexFarmeImg;
    Link<Label> indexRewardTxt;
    // Both mark the step that the player is working on.
    Link<Image> fxcurrentFarme;
    Link<Image> outlineImg;
    Sprite claimedSprite;
    Sprite currentSprite;
    Sprite futureSprite;
  };

  explicit RewardElementRoyalPass(Links ui) : ui(std::move(ui)) {}

  void Init(int step);
  void UpdateUI() const;

  // The marks leave the step that was reached, and then appear on the next.
  void OnCompleteIndexReward(Action done);
  void OnCompleteShowNewAppear(Action done);

 private:
  const Side& SideOf(bool side) const { return side ? ui.royal : ui.free; }
  void InitSide(bool side);
  void OnClickClaim(bool side) const;
  void MoveMarks(float from, float to, Action done) const;

  Links ui;
  int indexReward = 0;
};

}  // namespace pelmora
