#pragma once

#include <string>

#include "board/configs.h"
#include "engine/data/enum_names.h"
#include "engine/scene/node.h"

namespace pelmora {
class Image;
class Label;
}  // namespace pelmora

namespace pelmora::classic {

class KQUIButton;
class KQUIView;
class LevelPopup;

// The game screen's pause: go on, restart, go home, and the sound and music switches.
class PausePopup2 : public Component {
 public:
  PELMORA_NESTED_ENUM(STATE_CLOSEPOPUP, CONTINNUE, RESTART, HOME, LEVELSELECT);

  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnMusic;
    Link<KQUIButton> btnSound;
    Link<KQUIButton> btnRate;
    Link<KQUIButton> btnHome;
    Link<KQUIButton> btnRestart;
    Link<KQUIButton> btnClose;
    Link<Image> iconSound;
    Link<Image> iconMusic;
    Link<Node> lockGroup;
  };

  explicit PausePopup2(const Links& ui) : ui(ui) {}

  void OpenPausePopup(int level);
  void TouchClose();
  void TouchRestart();
  void TouchHome();
  void TouchSound();
  void TouchMusic();
  void TouchRate() {}

 private:
  void OnCreate() override;
  void Hidden();
  void ShowIcons() const;

  Links ui;
  STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
  Configs::GAME_STATE stateBefore = Configs::GAME_STATE::PLAYING;
  int level = 1;
};

// The older pause: go on, restart, home or the level list. It stands ready for a pause button.
class PausePopup : public Component {
 public:
  PELMORA_NESTED_ENUM(STATE_CLOSEPOPUP, CONTINNUE, RESTART, HOME, LEVELSELECT);

  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnContinue;
    Link<KQUIButton> btnRestart;
    Link<KQUIButton> btnHome;
    Link<KQUIButton> btnLevelSelect;
    Link<Label> txtLevel;
    Link<Node> lockGroup;
    Ref<LevelPopup> levelPopup;
  };

  explicit PausePopup(const Links& ui) : ui(ui) {}

  void OpenPausePopup(int level);
  void TouchContinue();
  void TouchLevelSelect();
  void TouchRestart();
  void TouchHome();

 private:
  void OnCreate() override;
  void Hidden();

  Links ui;
  STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CONTINNUE;
  int level = 1;
};

// The pictures of the two switches.
std::string SoundIcon(bool isOn);
std::string MusicIcon(bool isOn);

}  // namespace pelmora::classic
