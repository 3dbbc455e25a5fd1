#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pelmora {

class Button;
class TextInput;

// The developer's panel, which edits the profile. The scene has one only under --developer; F1 shows and hides it.
class cheat : public Component {
 public:
  struct Links {
    Link<Node> panel;
    Link<TextInput> level;
    Link<Button> livesBtn;
    Link<Button> coinsBtn;
    Link<Button> itemsBtn;
  };

  explicit cheat(const Links& ui) : ui(ui) {}

  // A text that is not a whole number changes nothing.
  void SetLevel(const std::string& text);
  void GiveLives();
  void GiveCoins();
  void GiveItem();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Links ui;
};

}  // namespace pelmora
