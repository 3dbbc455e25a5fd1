#pragma once

#include <string>
#include <vector>

#include "engine/graphics/label.h"
#include "engine/scene/scenes.h"
#include "shell/effects/money_effect_controller.h"
#include "shell/game_controller.h"
#include "support/game_test.h"

namespace pelmora {

// The started game on an empty scene, for showing rewards on.
class RewardTest : public GameTest {
 protected:
  void SetUp() override {
    static const RegisteredScene kStage("EmptyStage", [] {});
    Play("start\n wait 8");
    Scenes::Load("EmptyStage");
    Play("until scene EmptyStage");
  }

  static MoneyEffectController& Effects() { return *GameController::ThisRun().moneyEffectController; }

  // The texts of the active labels of that name, in the order in which they were made.
  static std::vector<std::string> Texts(const Component& root, std::string_view name) {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : root.GetNode().GetAllInChildren<Label>()) {
      if (label->IsRunning() && label->GetNode().Name() == name) texts.push_back(label->Text());
    }
    return texts;
  }
  static std::vector<std::string> FloatingAmounts() { return Texts(Effects(), "addValueTxt"); }
};

}  // namespace pelmora
