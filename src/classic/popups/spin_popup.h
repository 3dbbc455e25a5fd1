#pragma once

#include <cstdint>
#include <vector>

#include "classic/front_end_configs.h"
#include "engine/scene/template.h"
#include "engine/system/run_records.h"
#include "engine/tween/tween.h"

namespace pelmora {
class Image;
class Label;
}  // namespace pelmora

namespace pelmora::classic {

class CountDownTimeGroup;
class KQUIButton;
class KQUIView;

// One prize on the wheel.
class SpinItem : public Component {
 public:
  SpinItem(Link<Label> txtCountItem, Link<Image> icon) : txtCountItem(txtCountItem), icon(icon) {}

  void InitSpinItem(const ConfigItemShopData& item);
  const ConfigItemShopData& Item() const { return configItemShopData; }

 private:
  Link<Label> txtCountItem;
  Link<Image> icon;
  ConfigItemShopData configItemShopData;
};

// The 1-based number of the weight that a draw in [0, sum of weights] lands on; 0 when it lands on none.
int RandomPercentage(const std::vector<float>& weights, float draw);
// The slot that a weighted pick wins: weight k gives slot k + 1, and the last weight slot 0.
int SlotOfPick(int pick, int slots);
// Where the wheel ends for a slot: five turns back and the slot's angle.
float EndAngleOf(int slot, int slots);
// The shortest turn from one angle to another that is the same orientation, in degrees, plus whole turns.
float TurnTo(float from, float end, int turns);

// The lucky wheel: once a day for a video, or for coins at any time.
class SpinPopup : public Component {
 public:
  struct Links {
    Link<KQUIButton> btnClose;
    Link<KQUIButton> btnWatchAds;
    Link<KQUIButton> btnCoin;
    Link<KQUIView> popup;
    Link<Node> lockGroup;
    Link<Node> spinObj;
    std::vector<Ref<Node>> listItemsPos;
    Template itemTemplate;
  };

  // This run's, once one is made.
  static Ref<SpinPopup> Instance() { return ThisRun().instance; }
  static constexpr float kSpinTime = 5;
  static constexpr int kTurns = 5;

  SpinPopup(std::vector<ConfigItemShopData> prizes, std::vector<float> weights, Links ui)
      : listDatas(std::move(prizes)), listPercents(std::move(weights)), ui(std::move(ui)) {}

  void OpenSpinPopup();
  void InitViews();
  void InitListItems();
  void TouchClose();
  void TouchWatchAds();
  void TouchSpinCoin();
  void WatchAds_Finished();

 private:
  struct Run {
    Ref<SpinPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;
  void Finish();

  std::vector<ConfigItemShopData> listDatas;
  std::vector<float> listPercents;
  Links ui;
  std::vector<ConfigItemShopData> listSpinDatas;
  int indexResult = 0;
  bool isSpin = false;
  // Coins that the turn under way costs, taken with its prize.
  int priceOfTurn = 0;
};

// The menu's wheel button: a count-down to the next video turn, or a wiggle once it is there.
class SpinButtonManager : public Component {
 public:
  struct Links {
    Link<KQUIButton> buttonSpin;
    Link<Image> icon;
    Link<CountDownTimeGroup> countDownTimeGroup;
  };

  explicit SpinButtonManager(const Links& ui) : ui(ui) {}

  void ShowSpinButton();
  void ShowSpinButtonAvaiable();

 private:
  void OnFirstFrame() override;

  Links ui;
  TweenHandle sequence_SpinButton;
};

}  // namespace pelmora::classic
