#pragma once

#include <vector>

#include "classic/front_end_configs.h"
#include "engine/scene/node.h"
#include "engine/system/run_records.h"
#include "engine/tween/tween.h"

namespace pelmora {
class Image;
class Label;
}  // namespace pelmora

namespace pelmora::classic {

class ItemShopIAP;
class KQUIButton;
class KQUIView;

// The multiplier that the swinging bar of the second win popup shows at a value from 0 to 1.
int MultiplierAt(float value);
// The coins of a win of so many stars in the second win popup; none for a count it does not pay.
std::optional<int> WinCoinsFor(int stars);
// Stars that a win brings to the chest: those above the level's best so far.
int NewStars(int stars, int previousBest);
// Whether the first win popup's Next shows an interstitial, by the reached level and the count of wins.
bool IsInterstitialDue(int reachedLevel, int winCount);

// The first win popup: stars × 4 coins, ten times as many for a video, a star-chest bar and a remove-ads offer.
class WinPopup : public Component {
 public:
  struct Links {
    Link<KQUIView> popup;
    Link<KQUIButton> btnReward;
    Link<KQUIButton> btnNext;
    Link<KQUIButton> btnChest;
    Link<Node> objLight;
    std::vector<Ref<KQUIView>> listStars;
    Link<Label> txtRewardCoin;
    Link<Label> txtOffer;
    Link<Label> txtOfferShadow;
    Link<ItemShopIAP> itemShopRemoveAd;
    Link<Node> lockGroup;
    Link<Label> txtChestCountStar;
    Link<Image> imgChestProgress;
    std::vector<Ref<Node>> listChest_EfxStars;
  };

  // This run's, once one is made.
  static Ref<WinPopup> Instance() { return ThisRun().instance; }
  static constexpr int kCoinsPerStar = 4;
  static constexpr int kVideoFactor = 10;

  explicit WinPopup(Links ui) : ui(std::move(ui)) {}

  void ShowWinPopup(int level, int countStar, int coinValue);
  void InitViews();
  void TouchXReward();
  void TouchNext();
  // The win box's chest only shows the stars gathered; the menu's chest button is the one that opens it.
  void TouchOpenChest() {}
  void TouchHome();
  void BuyRemoveAd(const ConfigPackData& pack);
  void SetRotateLight();
  void AddChestStar(int stars);

  int AddStar() const { return addStar; }

 private:
  struct Run {
    Ref<WinPopup> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;
  void InitChestStar();
  Routine ChestRoutine();

  Links ui;
  int countStar = 0;
  int coinValue = 0;
  int addStar = 0;
  int thisLevel = 0;
  TweenHandle sequenceShowView;
};

// The second win popup: a few coins, or more for a video at the multiplier where the swinging bar is stopped.
class WinPopup2 : public Component {
 public:
  struct Links {
    std::vector<Ref<KQUIView>> listStars;
    Link<KQUIView> popupReward;
    Link<Image> sliderReward;
    Link<KQUIButton> btnClaim;
    Link<Label> txtClaimCoin;
    Link<KQUIButton> btnClaimxReward;
    Link<Label> txtClaimxRewardCoin;
    Link<KQUIView> popupAction;
    Link<KQUIButton> btnNextLevel;
    Link<KQUIButton> btnHome;
    Link<Node> lockGroup;
  };

  // This run's, once one is made.
  static Ref<WinPopup2> Instance() { return ThisRun().instance; }

  explicit WinPopup2(Links ui) : ui(std::move(ui)) {}

  void ShowWinPopup(int level, int countStar, int coinValue);
  void ShowViews();
  void TouchClaim();
  void TouchClaimxReward_Start();
  void TouchClaimxReward();
  void TouchNextLevel();
  void TouchHome();
  void InitSlider_Reward();
  void Slider_UpdateValue(float value);

  int AddStar() const { return addStar; }

 private:
  struct Run {
    Ref<WinPopup2> instance;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  void OnCreate() override;
  Routine ShowRoutine();
  Routine HideRewardAfter();
  void PopupReward_HideView_Finished();

  Links ui;
  int xReward = 2;
  int countStar = 0;
  int coinValue = 0;
  int addStar = 0;
  int level = 0;
  TweenHandle slider;
};

// Leaves for the menu, after an interstitial when one can be shown.
void GoHomeAfterAdvert(Node& lockGroup);
// Plays the level after this one.
void PlayNextLevel(int wonLevel);

}  // namespace pelmora::classic
