#pragma once

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Label;
class Toggle;
class ToggleUIHandle;

// The player's switches, the way to the language chooser and the rating request, and the game's links.
class SettingBox : public BaseBox {
 public:
  struct Links {
    Link<Toggle> soundBtn;
    Link<Toggle> musicBtn;
    Link<Toggle> vibrationBtn;
    Link<Toggle> notificationBtn;
    Link<Node> notificationRow;
    Link<ToggleUIHandle> toggleTargetAds;
    Link<Button> languageBtn;
    Link<Button> rateUsBtn;
    Link<Button> supportBtn;
    Link<Button> termsBtn;
    Link<Button> privacyBtn;
    Link<Button> restorePurchaseBtn;
    Link<Button> closeBtn;
    Link<Label> versionTxt;
    Link<Label> idTxt;
  };

  SettingBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  static SettingBox& Setup();

 private:
  void Init() override;
  void BindSwitches();
  void BindButtons();
  void AskAboutTracking();

  Links ui;
};

}  // namespace pelmora
