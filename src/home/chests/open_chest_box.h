#pragma once

#include "shell/popups/rewards/chest_box.h"

namespace pelmora {

class CanvasGroup;

// A chest that waits for one tap to open and for another to be claimed. It grants nothing itself.
class OpenChestBox : public ChestBox {
 public:
  struct Links {
    Link<Button> tabToOpenBtn;
    Link<CanvasGroup> tabToOpenGruop;
    Link<CanvasGroup> tabToClaimGruop;
  };

  OpenChestBox(const BoxFrame& frame, Stage stage, const Links& ui) : ChestBox(frame, std::move(stage)), ui(ui) {}

  static OpenChestBox& Setup(bool isPostEventPopupClose);

  using BaseBox::Show;
  void Show(TypeChest type, std::vector<RewardRandom> granted) { ShowChest(type, std::move(granted)); }

 private:
  void Init() override;
  void InitState() override;
  void OnChestAppearDone() override;
  void OnClickOpenChest();
  void OnRewardsLanded() override;
  // Clears both hints.
  void SetUpTween() const;

  Links ui;
};

}  // namespace pelmora
