#pragma once

#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "foundation/profile/gift_type.h"

namespace pelmora {

// The idle hint: once a level has run for a while, it draws the eye to one booster that could be used.
class SuggetUseItemInGame : public Component {
 public:
  SuggetUseItemInGame(float timeDelaySugget, Sprite highlight)
      : timeDelaySugget(timeDelaySugget), highlight(std::move(highlight)) {}

  void Init();
  // A hint that is shown stays until it is cleared.
  void ActiveSugget(bool isActive);
  // Clears the hint and starts the wait again.
  void ResetSugget();

 private:
  void OnFrame() override;
  static std::optional<GiftType> ChooseBooster();

  float timeDelaySugget;
  Sprite highlight;
  float timer = 0;
  bool isSuggeting = false;
};

}  // namespace pelmora
