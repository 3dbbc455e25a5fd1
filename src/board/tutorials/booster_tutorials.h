// The steps that introduce a booster, on the level that unlocks it.
#pragma once

#include <vector>

#include "board/tutorials/shaded_step.h"
#include "board/tutorials/tutorial_fun_controller.h"
#include "foundation/profile/gift_type.h"

namespace pelmora {

class Button;
class ItemUI;

// Runs the steps of the HUD's boosters. The first in its list is undo's, which needs a tile in the bar.
class TutItemInGameController : public TutorialFunController {
 public:
  void OnBirdReady() override;
};

// What the two kinds of step share.
class BoosterStep : public ShadedStep {
 public:
  BoosterStep(GiftType typeItem, const Overlay& overlay) : ShadedStep(overlay), typeItem(typeItem) {}

  bool IsCanShowTut() override;

 protected:
  const GiftType typeItem;
};

// Leaves only the booster's button in reach, until a booster is used.
class TutorialItemInGame : public BoosterStep {
 public:
  using BoosterStep::BoosterStep;

  void SetNameTut() override { nameTut = "tut_item_ui" + EnumName(typeItem); }
  void StartTut() override;
  void OnEndTut() override;
};

// On the level-start box: points at a booster's slot, and ticks it for a player who just continues.
class TutorialCampainBox : public BoosterStep {
 public:
  // The slot is a sibling of the overlay.
  TutorialCampainBox(GiftType typeItem, const Overlay& overlay, Link<ItemUI> itemUI,
                     std::vector<Ref<Button>> continueBtns)
      : BoosterStep(typeItem, overlay), itemUI(itemUI), continueBtns(std::move(continueBtns)) {}

  void Init(TutorialFunController& owner) override;
  void SetNameTut() override { nameTut = "tut_item_campain" + EnumName(typeItem); }
  void StartTut() override;

 private:
  void OnClickContinue();

  Ref<ItemUI> itemUI;
  std::vector<Ref<Button>> continueBtns;
};

}  // namespace pelmora
