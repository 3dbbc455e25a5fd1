#pragma once

#include "events/challenges/challenge_box.h"

namespace pelmora {

class Image;
class RewardElement;
class RewardElementWeeklyChallenge;
class ScrollView;

// The whole egg track, as a list that is climbed from the bottom.
class WeeklyChallegenBox : public ChallengeBox {
 public:
  struct Links {
    Link<Label> progessTxt;
    Link<Image> progessImg;
    Link<Node> doneChallengeObj;
    Link<RewardElement> rewardElement;
    Link<Button> infoBtn;
    Link<RewardElement> grandPrize;
    Link<ScrollView> scroll;
    // One for each step, the first step first.
    std::vector<Ref<RewardElementWeeklyChallenge>> rows;
  };

  static constexpr float kRowPitch = 125;

  WeeklyChallegenBox(Frame frame, Links ui)
      : ChallengeBox(std::move(frame), ChallengeType::WeeklyChallenge), ui(std::move(ui)) {}

  // Loads the popup if need be, and shows it.
  static void Setup(bool isSaveBox, bool isPostEventPopupClose, Action actionOpenBoxSave = {},
                    Callback<WeeklyChallegenBox&> onLoadedFirst = {}, Callback<WeeklyChallegenBox&> onLoaded = {});

 private:
  void Init() override;
  void InitState();
  Routine ScrollToStep(int step);
  RewardRandom DrawPrize(int step) const;

  Links ui;
};

}  // namespace pelmora
