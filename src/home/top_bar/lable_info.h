#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class Image;
class Label;
class TextInput;

// The player's picture and name. A tap edits the name, or suggests logging in while it is still a given one.
class LableInfo : public Component {
 public:
  struct Links {
    Link<Image> thumnail;
    Link<Label> tvName;
    Link<Button> btnEdit;
    Link<TextInput> nameField;
    Link<Button> btnConfirm;
    Link<Button> btnShowPopupSuggetLogin;
    Link<Node> fxStarName;
    Link<Node> notiObj;
  };

  explicit LableInfo(const Links& ui) : ui(ui) {}

  // Last character first.
  static std::string GetLastFiveCharOfId(std::string_view id);

  void Init();
  void InitState();
  void SetUp();
  void SetNameColor(bool isVip) const;

  void HandleBtnEdit() const;
  void InputName(const std::string& text) { inputString = text; }
  void HandleButtonConfirm() const;
  void HandleShowPopupSuggetLogin();

 private:
  void OnFrame() override;
  void OnDisable() override;

  void ShowAccount();
  void ShowGuest() const;
  void SetEditing(bool isEditing) const;

  Links ui;
  std::string inputString;
  // Owns the answer of the avatar's download: dropping it drops that.
  std::unique_ptr<Object> avatarDownload;
  bool isInited = false;
};

}  // namespace pelmora
