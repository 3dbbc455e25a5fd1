#pragma once

#include <string>

#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Label;

// The game's one message box. Each button closes it and runs the caller's action at once.
class ConfirmBox : public BaseBox {
 public:
  struct Links {
    Link<Label> titleText;
    Link<Label> messegerText;
    Link<Button> yesBtn;
    Link<Label> textYes;
    Link<Button> noBtn;
    Link<Label> textNo;
    Link<Button> closeBtn;
  };

  ConfirmBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  static ConfirmBox& Setup();

  void AddMessageYesNo(const std::string& title, const std::string& message, Action actionYes, Action actionNo = {},
                       const std::string& stringYes = {}, const std::string& stringNo = {});
  // The one button reads "OK" unless told what it does, never what it read for the last message.
  void AddMessageYes(const std::string& title, const std::string& message, Action actionYes = {},
                     const std::string& stringYes = {});
  void AddMessageYesHasCloseBtn(const std::string& title, const std::string& message, Action actionYes = {});

  // Runs as the box starts to close.
  Action moreActionOff;
  // Runs once, when it has gone.
  Action actionHide;

 private:
  void Init() override;
  void DoClose() override;
  void OnDeactivated() override;
  void Answer(Action action);

  Links ui;
  Action onYes;
  Action onNo;
};

}  // namespace pelmora
