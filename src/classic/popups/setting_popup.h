/*
 * Declares the menu's settings popup and the rating popup. Both are given their scene links on
 * construction and are opened by a call that wires the buttons the first time.
 */
#pragma once

#include <string>

#include "engine/data/enum_names.h"
#include "engine/scene/node.h"

namespace pelmora {
class Image;
}

namespace pelmora::classic {

class KQUIButton;
class KQUIView;

// The menu's settings: the sound and music switches, and the way to rate the game.
class SettingPopup : public Component {
 public:
  PELMORA_NESTED_ENUM(STATE_CLOSEPOPUP, CLOSE, RATE);

  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnClose;
    Link<KQUIButton> btnRate;
    Link<KQUIButton> btnSound;
    Link<KQUIButton> btnMusic;
    Link<Image> icon_Sound;
    Link<Image> icon_Music;
    // Off while the popup waits for a tap, and on from the tap that closes it.
    Link<Node> lockGroup;
  };

  explicit SettingPopup(const Links& ui) : ui(ui) {}

  void OpenSettingPopup();
  void TouchClose();
  void TouchRate();
  void TouchSound();
  void TouchMusic();
  void ShowButtonSound() const;
  void ShowButtonMusic() const;

 private:
  void OnCreate() override;
  void Hidden();

  Links ui;
  // Written by the closing tap and read by Hidden, so it must be set before HideView is called.
  STATE_CLOSEPOPUP stateClosePopup = STATE_CLOSEPOPUP::CLOSE;
};

// Asks the player to rate the game in the store.
class RatePopup : public Component {
 public:
  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnClose;
    Link<KQUIButton> btnLike;
    Link<Node> lockGroup;
  };

  RatePopup(std::string rateLink, const Links& ui) : rateLinkAndorid(std::move(rateLink)), ui(ui) {}

  void OpenRatePopup();
  void TouchClose();
  void TouchLike();

 private:
  void OnCreate() override;

  // TouchLike opens this address just as it was given to the constructor.
  std::string rateLinkAndorid;
  std::string rateLinkIOS;
  Links ui;
};

}  // namespace pelmora::classic
