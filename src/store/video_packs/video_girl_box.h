#pragma once

#include <vector>

#include "foundation/profile/reward_random.h"
#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class RewardElement;

// Offers a few gifts, drawn anew at each opening, for watching a video.
class VideoGirlBox : public BaseBox {
 public:
  struct Links {
    Template rewardTemplate;
    Link<Node> parentReward;
    Link<Button> watchVideoBtn;
    Link<Button> closeBG;
    Link<Button> noThankBtn;
    Link<CanvasGroup> noThankCG;
  };

  VideoGirlBox(const BoxFrame& frame, Links ui) : BaseBox(frame), ui(std::move(ui)) {}

  static VideoGirlBox& Setup(bool isPostEventPopupClose);

 private:
  struct RewardObj {
    RewardRandom rewardData;
    Ref<RewardElement> rewardShow;
  };

  void Init() override;
  // The elements animate and the routine runs, so the box is filled once it is active.
  void OnStart() override { InitState(); }
  void InitState();
  RewardElement& ElementAt(size_t index);
  Routine AllowDeclining();
  void WatchVideo();
  void GrantRewards();

  Links ui;
  std::vector<Ref<RewardElement>> rewardPool;
  std::vector<RewardObj> rewards;
};

}  // namespace pelmora
