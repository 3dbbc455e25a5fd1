#pragma once

#include "engine/scene/node.h"
#include "events/challenges/step_progress.h"
#include "services/segments/challenge_type.h"

namespace pelmora {

class Button;
class ChallengeBase;
class Image;
class Label;
class StartChestEffect;

// A challenge's button on the home screen: it shows what the last levels brought, and then lets the challenge pay.
class ChallengeViewBase : public Component {
 public:
  struct Links {
    // Shown while the challenge is active.
    Ref<Node> iconObj;
    // The count of new items flies from the one to the other.
    Link<Node> posStarSpawn;
    Link<Node> iconAnim;
    Ref<StartChestEffect> starClaim;
    Ref<Label> progessTxt;
    // None for a button without a step bar.
    Ref<Image> progessImg;
    Link<Button> challengeBtn;
    Link<Label> timeLeftTxt;
  };

  ChallengeViewBase(ChallengeType type, const Links& ui) : typeChallenge(type), ui(ui) {}

  void BindHomeSetup();
  virtual void Init();
  virtual void InitState();
  // After a step was claimed.
  virtual void OnOpenBoxDone();
  // The season ended while the home screen was open.
  virtual void OnSeasonChanged();
  void ShowCoolDownEnd(double time) const;

 protected:
  static constexpr float kFillTime = 0.3f;

  virtual void ShowProgess();
  // `actionProgessDone` runs only after an animation.
  virtual void SetProgessBarImg(float fillAmountValue, bool isAnim, float timeFill = kFillTime,
                                Action actionProgessDone = {});
  virtual void OnClickOpenBox();
  // The bar has caught up with the count.
  virtual void OnProgressShown();

  bool IsHasProgess() const { return static_cast<bool>(ui.progessImg); }
  void ShowStepText(const StepProgress& progress) const;
  // Flies the unseen items in once the egg track has finished, and then fills the bar.
  void FlyItemsInTurn(float fill);

  const ChallengeType typeChallenge;
  Links ui;
  Ref<ChallengeBase> controller;

 private:
  void ShowSeenState();
  void FlyItems(int count, float fill);
};

}  // namespace pelmora
