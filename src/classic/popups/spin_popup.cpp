/*
 * Runs a prize wheel and the button that leads to it. Opening the popup shuffles the prizes into
 * slots. A turn, paid for by a video or by coins, picks its slot by weight before the wheel moves,
 * and the tween only carries the wheel to that result. Finish then takes the coins, grants the
 * prize and records the time of the turn. The button listens for changes of that time and switches
 * between a count-down and an endless wiggle.
 */
#include "classic/popups/spin_popup.h"

#include <cmath>

#include "classic/kit/kq_ui_button.h"
#include "classic/kit/kq_ui_view.h"
#include "classic/popups/buy_item_popup.h"
#include "classic/services/admob_manager.h"
#include "classic/services/menu_analytics.h"
#include "classic/services/sound_manager.h"
#include "classic/widgets/coin_group.h"
#include "classic/widgets/notification_popup.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"

namespace pelmora::classic {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

// Keeps its own copy of the prize for Item(), next to the label and icon that show it.
void SpinItem::InitSpinItem(const ConfigItemShopData& item) {
  configItemShopData = item;
  txtCountItem->SetText(fmt::format("+{}", item.countItem));
  icon->SetSprite(Sprite(ItemIcon(item.shopItemType)));
}

// Lays the weights end to end and returns the first stretch that holds the draw. With weights 10,
// 20 and 30, a draw of 25 falls in the stretch from 10 to 30 and gives 2. Both ends count, so a
// draw of exactly 10 goes to the earlier weight and gives 1. An empty list, or a draw outside the
// stretches, gives 0.
int RandomPercentage(const std::vector<float>& weights, float draw) {
  float before = 0;
  for (int i = 0; i < std::ssize(weights); ++i) {
    if (draw >= before && draw <= before + weights[i]) return i + 1;
    before += weights[i];
  }
  return 0;
}

// Wraps the 1-based pick onto 0-based slots: of 8 slots, pick 3 stays 3 and pick 8 becomes 0. A
// pick of 0, when no weight was hit, also gives slot 0, so the result is still a valid index.
int SlotOfPick(int pick, int slots) { return pick == slots ? 0 : pick; }

// With 8 slots a step is 45 degrees, so slot 2 ends at -1440 - 45 * 6 = -1710, the same
// orientation as 90, which is 2 steps. Slot 0 ends at -1800, the same as 0. The number of slots
// must not be zero; WatchAds_Finished returns before that can happen.
float EndAngleOf(int slot, int slots) {
  const float step = kFullTurn / static_cast<float>(slots);
  return -kFullTurn * 4 - step * static_cast<float>(slots - slot);
}

// The whole way, from where the wheel stands, and not the shortest path to the end's orientation.
float TurnTo(float from, float end, int turns) {
  // Adding a turn and taking the remainder again brings negative angles into 0 to 360, since fmod
  // keeps the sign of its first argument: -1710 gives -270, then 90.
  const float endInTurn = std::fmod(std::fmod(end, kFullTurn) + kFullTurn, kFullTurn);
  const float fromInTurn = std::fmod(std::fmod(from, kFullTurn) + kFullTurn, kFullTurn);
  float back = fromInTurn - endInTurn;
  // Keeps the wheel turning one way. From 30 to an end of 90 the difference is -60, so the way
  // back is 300, and with five turns the result is 30 - 300 - 1800 = -2070, which is again the
  // orientation of 90.
  if (back < 0) back += kFullTurn;
  return from - back - kFullTurn * static_cast<float>(turns);
}

void SpinPopup::OnCreate() {
  ThisRun().instance = this;
  ui.btnClose->OnPointerClickCallBack_Completed.Listen({this, &SpinPopup::TouchClose});
  ui.btnWatchAds->OnPointerClickCallBack_Completed.Listen({this, &SpinPopup::TouchWatchAds});
  ui.btnCoin->OnPointerClickCallBack_Completed.Listen({this, &SpinPopup::TouchSpinCoin});
  ui.popup->HideBehavior.onCallback_Completed.Listen({this, [this] { GetNode().SetActive(false); }});
}

void SpinPopup::OpenSpinPopup() {
  GetNode().SetActive(true);
  EnsureCreated();
  InitViews();
}

// Resets what the last showing left behind, including the lock from TouchClose, then deals new
// prizes before the sequence starts to show them.
void SpinPopup::InitViews() {
  ui.lockGroup->SetActive(false);
  ui.popup->GetNode().SetActive(false);
  ui.btnWatchAds->GetNode().SetActive(false);
  ui.btnCoin->GetNode().SetActive(false);
  // Only the video turn has to wait for TIME_SPIN to pass since the last recorded turn; the coin
  // button has no such condition.
  ui.btnWatchAds->SetInteractable(FrontEndConfigs::GetSpinLastTime() + FrontEndConfigs::TIME_SPIN <
                                  FrontEndConfigs::GetTimeStamp());
  ui.btnClose->GetNode().SetActive(false);
  for (const Ref<Node>& position : ui.listItemsPos) position->SetActive(false);
  InitListItems();
  Sequence show(this);
  show.CallAt(0.1f, {this, [this] { ui.popup->ShowView(); }});
  for (int i = 0; i < std::ssize(ui.listItemsPos); ++i) {
    // The slots appear 0.1 seconds apart: the first at 0.5 seconds, the fourth at 0.8.
    show.CallAt(0.5f + 0.1f * static_cast<float>(i), {this, [this, i] { ShowViewOf(*ui.listItemsPos[i]); }});
  }
  show.CallAt(1.5f, {this, [this] { ui.btnWatchAds->ShowView(); }});
  show.CallAt(1.7f, {this, [this] { ui.btnCoin->ShowView(); }});
  show.CallAt(2.0f, {this, [this] { ui.btnClose->ShowView(); }});
}

void SpinPopup::InitListItems() {
  for (const Ref<Node>& position : ui.listItemsPos) position->DestroyChildren();
  // Prizes are drawn at random from a copy and removed as they are drawn, so each entry of
  // listDatas gets one slot and the configured list keeps its order. The index into listSpinDatas
  // is the slot number that indexResult later refers to.
  std::vector<ConfigItemShopData> left = listDatas;
  listSpinDatas.clear();
  while (!left.empty()) {
    const size_t index = Random::Index(left.size());
    listSpinDatas.push_back(left[index]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
  }
  // Stops at the shorter of the two lists, so spare positions stay empty and spare prizes are not
  // drawn.
  for (int i = 0; i < std::ssize(ui.listItemsPos) && i < std::ssize(listSpinDatas); ++i) {
    ui.itemTemplate.Make<SpinItem>(&*ui.listItemsPos[i]).InitSpinItem(listSpinDatas[i]);
  }
}

void SpinPopup::TouchClose() {
  ui.lockGroup->SetActive(true);
  ui.popup->HideView();
}

void SpinPopup::TouchWatchAds() {
  ui.btnWatchAds->SetInteractable(false);
  ui.lockGroup->SetActive(true);
  Ads().ShowRewardAd_CallBack({this,
                               [this](AdsState state) {
                                 Log::Debug("SpinPopup TouchWatchAdsTouchWatchAds:{}", state);
                                 // The lock must come off before WatchAds_Finished, which puts it
                                 // back on for the turn. The other way round, the popup could be
                                 // touched while the wheel spins.
                                 ui.lockGroup->SetActive(false);
                                 if (state != AdsState::SUCCESS) return;
                                 WatchAds_Finished();
                                 LogShowReward("Spin");
                               }},
                              "", 0);
}

// The price is only noted here. It stays in priceOfTurn until Finish, while a video turn leaves it
// at 0.
void SpinPopup::TouchSpinCoin() {
  if (FrontEndConfigs::ThisRun().currCoin < FrontEndConfigs::ThisRun().SPIN_PRICE) return Toast("Not enough Coin!");
  // The coins go when the prize comes, in the same frame, so that a turn cut short costs nothing.
  priceOfTurn = FrontEndConfigs::ThisRun().SPIN_PRICE;
  WatchAds_Finished();
}

// Common to both kinds of turn. The result is fixed here, and the lock stays on until Finish.
void SpinPopup::WatchAds_Finished() {
  const int slots = static_cast<int>(listSpinDatas.size());
  if (slots == 0) {
    // No turn follows, so the noted price is dropped; otherwise the next video turn would be
    // charged for it.
    priceOfTurn = 0;
    return;
  }
  // The draw ranges over the sum of the weights, so they need not add up to 100 or to 1.
  float sum = 0;
  for (const float weight : listPercents) sum += weight;
  indexResult = SlotOfPick(RandomPercentage(listPercents, Random::Range(0.0f, sum)), slots);
  Log::Debug("indexResult {}", indexResult);
  ui.lockGroup->SetActive(true);
  isSpin = true;
  PlayFrontSound(&SoundManager::PlaySound_Spin);
  Node& wheel = *ui.spinObj;
  const float end = TurnTo(wheel.Rotation(), EndAngleOf(indexResult, slots), kTurns);
  wheel.Tween().Turn(end, kSpinTime).Ease(Ease::InOutExpo).Then({this, &SpinPopup::Finish});
}

void SpinPopup::Finish() {
  isSpin = false;
  ui.lockGroup->SetActive(false);
  const ConfigItemShopData& prize = listSpinDatas.at(indexResult);
  Log::Debug("{} {}", prize.shopItemType, prize.countItem);
  PlayFrontSound(&SoundManager::PlaySound_Cash);
  // The exchange reads the price and sets it back to 0 in one step, so it is charged once and a
  // later video turn costs nothing.
  if (priceOfTurn > 0) FrontEndConfigs::SetCoin(FrontEndConfigs::ThisRun().currCoin - std::exchange(priceOfTurn, 0));
  FrontEndConfigs::BuySucces_ItemShop(prize);
  FrontEndConfigs::SetSpin_LastTime();
}

void SpinButtonManager::OnFirstFrame() {
  ui.countDownTimeGroup->InitCallBack({this, &SpinButtonManager::ShowSpinButton});
  FrontEndConfigs::ThisRun().OnChangeSpin_LastTime.Listen({this, &SpinButtonManager::ShowSpinButton});
  ShowSpinButton();
}

// Starts from the look of a ready button and then chooses by time. It runs on the first frame,
// when the count-down calls back and when the time of the last turn changes. During the count-down
// the button stays interactable, because the popup also offers turns for coins.
void SpinButtonManager::ShowSpinButton() {
  ui.icon->SetTint(kWhite);
  ui.countDownTimeGroup->GetNode().SetActive(false);
  ui.buttonSpin->SetInteractable(true);
  const int64_t next = FrontEndConfigs::GetSpinLastTime() + FrontEndConfigs::TIME_SPIN;
  const int64_t now = FrontEndConfigs::GetTimeStamp();
  if (now >= next) return ShowSpinButtonAvaiable();
  // The wiggle loops without end, so it has to be stopped before the count-down takes over.
  sequence_SpinButton.Kill();
  ui.countDownTimeGroup->GetNode().SetActive(true);
  ui.countDownTimeGroup->InitCountDownTimeGroup(static_cast<float>(next - now));
  ui.countDownTimeGroup->StartCountDownTime();
}

void SpinButtonManager::ShowSpinButtonAvaiable() {
  // ShowSpinButton can come here repeatedly; without this, a second endless wiggle would run on
  // the same icon.
  sequence_SpinButton.Kill();
  Node& icon = ui.icon->GetNode();
  Sequence wiggle(this);
  wiggle.Insert(0, icon.Tween().Shake({5, 5}, Random::Range(1.0f, 2.0f)));
  wiggle.Insert(0, icon.Tween().Wobble(10, Random::Range(1.0f, 2.0f)));
  wiggle.Insert(0, icon.Tween().Punch(0.1f, Random::Range(1.0f, 2.0f)));
  wiggle.Insert(
      2, icon.Tween().Scale(1.1f, Random::Range(0.5f, 1.0f)).Ease(Ease::Linear).Loops(Random::Range(2, 4), Loop::Yoyo));
  wiggle.Loops(kEndless, Loop::Yoyo);
  sequence_SpinButton = wiggle;
}

}  // namespace pelmora::classic
