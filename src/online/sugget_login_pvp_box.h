#pragma once

#include <string>

#include "engine/graphics/text_style.h"
#include "shell/popups/base_box.h"

namespace pelmora {

class Button;
class Label;
class TextInput;

// Lets a player who still has a default name choose one, and any player link their account.
class SuggetLoginPvPBox : public BaseBox {
 public:
  struct Links {
    Link<Button> btnClose;
    Link<Button> btnLoginFB;
    Link<Button> btnConfirm;
    Link<TextInput> ipfName;
    // Above the field; a notice takes its place while it lasts.
    Link<Label> caption;
    // Holds the field, the confirm button and their caption.
    Link<Node> nameGroup;
    // Shown in place of the link button once the account is linked.
    Link<Node> linkedNote;
  };

  SuggetLoginPvPBox(const BoxFrame& frame, const Links& ui) : BaseBox(frame), ui(ui) {}

  // The caller shows it. `close` runs as it closes.
  static SuggetLoginPvPBox& Setup(bool isSaveBox = false, Action close = {});

 private:
  void Init() override;
  void InitState(Action close);
  void OnClickConfirm();
  void SendName();
  void OnNameAccepted(const std::string& name);
  void OnNameRefused(const std::string& notice, bool isRefusal);
  void ClosePopUp();
  void Notify(const std::string& text, bool isRefusal);

  Links ui;
  Action EvtClose;
  TextStyle captionStyle;
  // Counts the notices, so that only the last one gives the caption back.
  int notices = 0;
};

}  // namespace pelmora
