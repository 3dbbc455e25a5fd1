/*
 * Runs a home chest from the remembered count to the opening popup. Init reads the rules, shows
 * the old count and, for a full chest with news, arms the opening; InitState then starts CatchUp,
 * which goes through ShowGain to FillBar, and the end of the fill runs the armed action. That
 * claims the rewards and queues the popup, while a tap on a full chest claims and shows it
 * directly. Init must come first, since with the default rules the chest counts as locked.
 */
#include "home/chests/home_chest.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"
#include "home/chests/open_chest_box.h"
#include "home/home_controller.h"

namespace pelmora {
namespace {

constexpr float kFillTime = 0.3f;
constexpr float kPunch = 0.25f;

}  // namespace

void HomeChest::Init() {
  rules = ReadRules();
  view.chestObj->SetActive(IsUnlocked());
  if (!IsUnlocked()) return;
  // The bar starts from the old count, so that the fill can be seen to grow from there.
  ShowCount(Remembered());
  view.chestBtn->clicked.Listen({this, &HomeChest::OnClickChest});

  if (!HasNews() || !IsFull()) return;
  // Announces the popup early: it joins the queue itself only after the bar has filled.
  HomeController::Queue().RegisterSuggetPopupShow(false);
  actionOpenChest = {this, [this] { ActionOpenChest(ClaimReward()); }};
}

void HomeChest::InitState() {
  // The gain is worked out before Remember overwrites the old count. With 7 remembered and 12 now,
  // it is 5.
  if (HasNews()) StartRoutine(CatchUp(std::abs(Count() - Remembered())));
  // A full chest keeps its old count until ClaimReward, so one left unopened is still news on the
  // next visit.
  if (!IsFull()) Remember();
}

// The requirement of at least 1 also keeps FillOf from dividing by zero.
bool HomeChest::IsUnlocked() const { return rules.requirement >= 1 && UseProfile::CurrentLevel() >= rules.unlockLevel; }

Routine HomeChest::CatchUp(int gain) {
  const auto isClear = [] { return !HomeController::Queue().IsHasSuperStarLegendaryShow; };
  if (!isClear()) co_await Until(isClear);
  ShowGain(gain, {this, &HomeChest::FillBar});
}

void HomeChest::FillBar() {
  view.chestAnim->Tween().Punch(kPunch, kFillTime);
  view.progessImg->Tween().Fill(FillOf(Count()), kFillTime).Then({this, [this] {
                                                                    ShowCount(Count());
                                                                    actionOpenChest.RunOnce();
                                                                  }});
}

void HomeChest::ShowCount(int count) const {
  view.progessImg->SetFillAmount(FillOf(count));
  view.progessTxt->SetText(TextOf(count));
}

float HomeChest::FillOf(int count) const {
  // The clamp shows a count of -1 as an empty bar and 12 of 10 as a full one.
  return Clamp01(static_cast<float>(count) / static_cast<float>(rules.requirement));
}

void HomeChest::OnClickChest() { IsFull() ? ShowOpening(ClaimReward()) : ShowInfo(); }

// The count is spent together with the grant, so that quitting before the popup cannot earn the rewards again.
std::vector<RewardRandom> HomeChest::ClaimReward() const {
  std::vector<RewardRandom> rewards = DrawRewards(rules.rewards);
  // Empty draws go before the grant, so that the popup does not show them either.
  std::erase_if(rewards, [](const RewardRandom& reward) { return reward.typeItem == GiftType::None; });
  for (const RewardRandom& reward : rewards) {
    GiftDatabase::Claim(reward.typeItem, reward.amount, rules.reason, reward.isUnlimited);
  }
  // Empty comes before Remember, which stores the count as it then stands. The other way round,
  // the next visit would take the spent price for news.
  Empty();
  Remember();
  return rewards;
}

void HomeChest::ActionOpenChest(const std::vector<RewardRandom>& rewards) {
  // The list is captured by value, as the queue may run this after the caller's list is gone.
  HomeController::Queue().AddActionShow(
      {{this, [this, rewards] { ShowOpening(rewards); }}, SuggetPopupHomeController::PriovitySugget::Special});
}

void HomeChest::ShowOpening(const std::vector<RewardRandom>& rewards) const {
  // The count is already spent here, so the bar drops to what is left as the popup opens.
  ShowCount(Count());
  OpenChestBox::Setup(true).Show(rules.type, rewards);
}

}  // namespace pelmora
