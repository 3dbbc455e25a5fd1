/*
 * Prepares the popup that shows what a purchase brought. `Setup2` obtains the box and fills in its
 * state and text, and the caller then shows it with the rewards, as `IAPPack::Claim` does.
 */
#include "store/iap/reward_iap_box.h"

#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {

RewardIAPBox::RewardIAPBox(const BoxFrame& frame, const Links& ui, Button& backgroundBtn, Label& boughtTxt)
    : PopupRewardBase(frame, ui), backgroundBtn(backgroundBtn), boughtTxt(boughtTxt) {
  // Assigned in the body because an inherited field cannot stand in this constructor's initialiser
  // list.
  isShowInterOnClose = false;
}

RewardIAPBox& RewardIAPBox::Setup2(bool smallReward, const std::string& packName) {
  RewardIAPBox& box = ObtainBox<RewardIAPBox>(PathPopups::REWARD_IAP_BOX);
  box.InitState(smallReward);
  // The inner call turns the pack's key into its name, and the outer one sets that name into the
  // sentence.
  box.boughtTxt->SetText(Localize("s_purchase_bought", Localize(packName)));
  return box;
}

void RewardIAPBox::Init() { backgroundBtn->clicked.Listen({this, &RewardIAPBox::Claim}); }

void RewardIAPBox::OnStart() { PlaySound("purchase"); }

}  // namespace pelmora
