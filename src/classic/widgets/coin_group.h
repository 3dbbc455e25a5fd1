#pragma once

#include "classic/front_end_configs.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace pelmora {
class Image;
class Label;
}  // namespace pelmora

namespace pelmora::classic {

class KQUIButton;
class KQUIView;

// Shows the front end's coins, and bounces at each change.
class CoinGroup : public Component {
 public:
  explicit CoinGroup(Link<Label> txtCoin) : txtCoin(txtCoin) {}

  void ShowCoin();

 private:
  void OnFirstFrame() override;

  Link<Label> txtCoin;
};

// The menu's coins, with a button that opens the shop.
class Menu_CoinGroup : public CoinGroup {
 public:
  Menu_CoinGroup(Link<Label> txtCoin, Link<KQUIButton> btnAddCoin) : CoinGroup(txtCoin), btnAddCoin(btnAddCoin) {}

 private:
  void OnCreate() override;

  Link<KQUIButton> btnAddCoin;
};

// Counts down in game time, by text or by a filling image, and tells when it is done.
class CountDownTimeGroup : public Component {
 public:
  CountDownTimeGroup(Ref<Label> timeTxt, Ref<Image> timeImg) : timeTxt(timeTxt), timeImg(timeImg) {}

  bool UseText() const { return bool(timeTxt); }
  bool UseImage() const { return bool(timeImg); }

  void InitCountDownTimeGroup(float seconds);
  void InitCallBack(Callback<FrontEndConfigs::COUNTDOWN_TIME_TYPE> callback) {
    CountDownTimeGroup_Callback = std::move(callback);
  }
  void StartCountDownTime();
  void StopCountDownTime() { isStartCountTime = false; }
  void ShowTime() const;
  // A frame of `seconds` of game time.
  void Advance(float seconds);

 private:
  void OnFrame() override;

  Ref<Label> timeTxt;
  Ref<Image> timeImg;
  float initTime = 0;
  float countTime = 0;
  float lastCountDownTime = 0;
  bool isStartCountTime = false;
  Callback<FrontEndConfigs::COUNTDOWN_TIME_TYPE> CountDownTimeGroup_Callback;
};

// "{0:00}:{1:00}:{2:00}" of a count of seconds, as the count-down shows it.
std::string CountDownText(float seconds);

// A count-down that only looks like one: it counts from the program's start, and stays at its start once run out.
class CountDownTimeGroupFake : public Component {
 public:
  static constexpr int TIME_START = 171600;

  explicit CountDownTimeGroupFake(Link<Label> txtTime) : txtTime(txtTime) {}

  static int ShownSeconds(double secondsSinceStart);

 private:
  void OnEnable() override { Show(); }
  // Once a second of real time while it is active.
  void OnFrame() override;
  void Show();

  Link<Label> txtTime;
  double lastShown = 0;
};

// Draws the eye to an icon once its view has shown.
class IconButtonEffect : public Component {
 public:
  IconButtonEffect(Link<KQUIView> view, Link<Node> iconEffect) : view(view), iconEffect(iconEffect) {}

 private:
  void OnFirstFrame() override;
  void Play();

  Link<KQUIView> view;
  Link<Node> iconEffect;
};

// A badge that twitches now and then to draw attention.
class IconNotification : public Component {
 public:
  void ShowAnimation();

 private:
  void OnFirstFrame() override { ShowAnimation(); }

  TweenHandle sequence;
};

// Motions that try out a move from a second away.
class TestMove : public Component {
 private:
  void OnFirstFrame() override;
};

class TestMoveParent : public Component {
 private:
  void OnFirstFrame() override;
};

// Holds a coin amount, and does nothing with it.
class TextCoinEffect : public Component {
 public:
  int currValue = 0;
};

}  // namespace pelmora::classic
