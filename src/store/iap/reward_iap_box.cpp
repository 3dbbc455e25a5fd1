#include "store/iap/reward_iap_box.h"

#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {

RewardIAPBox::RewardIAPBox(const BoxFrame& frame, const Links& ui, Button& backgroundBtn)
    : PopupRewardBase(frame, ui), backgroundBtn(backgroundBtn) {
  isShowInterOnClose = false;
}

RewardIAPBox& RewardIAPBox::Setup2(bool smallReward) {
  RewardIAPBox& box = ObtainBox<RewardIAPBox>(PathPopups::REWARD_IAP_BOX);
  box.InitState(smallReward);
  return box;
}

void RewardIAPBox::Init() { backgroundBtn->clicked.Listen({this, &RewardIAPBox::Claim}); }

void RewardIAPBox::OnStart() { PlaySound("purchase"); }

}  // namespace pelmora
