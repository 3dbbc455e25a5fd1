#pragma once

#include "engine/notices/event_bus.h"
#include "events/challenges/challenge_box.h"

namespace pelmora {

class Image;
class RewardElementRoyalPass;
class ScrollView;

// The steps of the royal pass. A step counts as reached once this popup has shown it, even if it has closed meanwhile.
class RoyalPassBox : public ChallengeBox {
 public:
  // Where the list and its line stand while a step is the current one.
  struct ScrollStop {
    float posY = 0;
    float progess = 0;
  };

  struct Links {
    Link<Label> progessTxt;
    Link<Image> progessImg;
    Link<Node> doneChallengeObj;
    Link<Button> infoBtn;
    Link<Label> currentIndexRewardTxt;
    Link<Button> activeRoyalPassBtn;
    // Stands in the button's place once the pass is active.
    Link<Node> activeTxt;
    Link<ScrollView> scroll;
    Link<Image> progessIndexRewardImg;
    // One of each for every step.
    std::vector<Ref<RewardElementRoyalPass>> rewardsElementLst;
    std::vector<ScrollStop> contentScorllProgess;
  };

  RoyalPassBox(Frame frame, Links ui) : ChallengeBox(std::move(frame), ChallengeType::RoyalPass), ui(std::move(ui)) {}

  // Loads the popup if need be, and shows it.
  static void Setup(bool isPostEventPopupClose, Callback<RoyalPassBox&> onLoadedFirst = {},
                    Callback<RoyalPassBox&> onLoaded = {});
  // Shows what is saved, without motion.
  void Refresh();

 private:
  void Init() override;
  void OnDeactivated() override;
  void InitState();
  void UpdateUI();
  void UpdateRows() const;
  void OnBuyPackSuccessHandle(const Payload& typePack);

  void CheckChallenge();
  void OnStepShown();
  void OnNextStepShown();

  void MoveScroll(int index, bool isAnim) const;
  ScrollStop StopAt(int index) const;
  int CurrentStep() const { return Challenge().data.CurrentIndexReward(); }
  Ref<RewardElementRoyalPass> RowAt(int index) const;

  Links ui;
  bool isAdvancing = false;
};

}  // namespace pelmora
