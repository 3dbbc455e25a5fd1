#pragma once

#include "foundation/profile/use_profile.h"
#include "home/story/data_user_story.h"

namespace pelmora {

// What the home screen's two developer buttons do.
class CheatCoin : public Component {
 public:
  static constexpr int kCoins = 5000;
  static constexpr int kHammers = 500;

  void Onlick_CheatCoin() const { UseProfile::SetCoin(UseProfile::Coin() + kCoins); }
  void Onclick_CheatHammer() const { DataUserStory::SetCurrentHammer(DataUserStory::CurrentHammer() + kHammers); }
};

}  // namespace pelmora
