#pragma once

#include "engine/scene/node.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"
#include "services/segments/ads_segment_data.h"

namespace pelmora {

class Button;
class Label;

// The shop's coins for a video, a few times a day.
class ShopItemVideoCoin : public Component {
 public:
  struct Links {
    // Greys by itself while it is not interactable.
    Link<Button> buyBtn;
    Link<Label> amountTxt;
    Link<Label> numVideoTxt;
    Link<Node> limitTurnObj;
    Link<Node> resetInNextDayObj;
  };

  PELMORA_STORED(int, NumTurnVideoCoinInDay, StringHelper::NUM_TURN_VIDEO_COIN_IN_DAY);

  explicit ShopItemVideoCoin(const Links& ui) : ui(ui) {}

  void Init();
  void InitState();
  virtual void Buy();

 private:
  void Pay();

  Links ui;
  AdsSegmentData::RewardedAds rewardConfig;
};

}  // namespace pelmora
