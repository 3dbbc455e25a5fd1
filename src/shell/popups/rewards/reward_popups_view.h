// The parts that the views of the reward popups share.
#pragma once

#include <string>

#include "shell/popups/box_view.h"
#include "shell/popups/rewards/chest_box.h"
#include "shell/popups/rewards/popup_reward_base.h"

namespace pelmora {

// Makes `root` a popup with no frame, on a deep shade, under a ribbon with the text of that key.
skin::PopupParts BuildCelebration(Node& root, std::string titleKey);

// For `PopupRewardBase` and the popups derived from it.
PopupRewardBase::Links BuildRewardList(const skin::PopupParts& celebration);
ChestBox::Stage BuildChestStage(const skin::PopupParts& celebration);
// The breathing words that tell what a tap anywhere will do.
Node& MakeTapHint(Node& parent, std::string name, std::string key);

}  // namespace pelmora
