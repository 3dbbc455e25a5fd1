/*
 * Runs a challenge through a visit to the home screen. InitHome takes the config, starts the
 * countdown and lets CheckChallenge prepare a claim in `actionOpenBox`; once that is run, it
 * grants, advances the step and queues the box. Meanwhile CoolDownEnd, called each frame, watches
 * for the season's end. `config` must be set before the other methods read it, while `view` may be
 * null.
 */
#include "events/challenges/challenge_base.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "events/challenges/challenge_controller.h"
#include "events/challenges/challenge_view_base.h"
#include "events/challenges/item_challenge.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/saturating.h"
#include "home/home_controller.h"
#include "services/segments/segment_controller.h"

namespace pelmora {
namespace {

// In groups, so 3 * 3 = 9 items while the player is at the unlock level.
constexpr int kGroupsAtUnlock = 3;
constexpr int kGroupSize = 3;

}  // namespace

void ChallengeBase::Init() { TakeConfig(); }

void ChallengeBase::TakeConfig() { config = CurrentSegment().challengeData.GetChallengeConfig(typeChallenge); }

void ChallengeBase::InitHome() {
  TakeConfig();
  priovitySugget = Priority::Special;
  StartCountdown();
  // Only a view can finish a claim, and the queue would wait for it for ever.
  if (!view) return;
  // Comes before the view's Init, so that the view finds `actionOpenBox` already set.
  CheckChallenge();
  view->Init();
}

void ChallengeBase::InitStateHome() {
  if (view) view->InitState();
  // With the step reached they stay unseen, since CheckChallenge prepares no claim without unseen
  // items.
  if (data.CurrentNumItem() < CurrentItemRequirement()) data.MarkItemsSeen();
}

void ChallengeBase::OnLeftHome() {
  actionCoolDownEndDoneInHome = nullptr;
  // A claim not yet run is dropped with nothing granted, and the next InitHome can prepare it
  // again.
  actionOpenBox = nullptr;
}

std::vector<int> ChallengeBase::Thresholds() const {
  std::vector<int> thresholds;
  for (const auto& step : config->rewards) thresholds.push_back(step.numItemRequire);
  return thresholds;
}

int ChallengeBase::CurrentItemRequirement() const {
  const std::vector<int> thresholds = Thresholds();
  if (thresholds.empty()) return 0;
  // With steps at 10 and 25, index 1 gives 25, and so does index 2, when all are claimed.
  return thresholds[std::clamp(data.CurrentIndexReward(), 0, static_cast<int>(thresholds.size()) - 1)];
}

bool ChallengeBase::IsChallengeActive() const { return config->IsActive() && IsUnlocked() && !IsSeasonOver(); }

bool ChallengeBase::IsUnlocked() const { return UseProfile::CurrentLevel() >= config->level_unlock && StepCount() > 0; }

bool ChallengeBase::IsSeasonOver() const { return Clock::Now() > data.TimeEndChallenge(); }

double ChallengeBase::TimeLeft() const {
  return std::max(0.0, (data.TimeEndChallenge() - Clock::Now()).TotalSeconds());
}

void ChallengeBase::ResetSeasonIfOver() {
  if (IsSeasonOver()) ResetSeason();
}

void ChallengeBase::RenewSeasonAtHome() {
  ResetSeasonIfOver();
  // Comes after the reset, because a season that is over does not start the countdown.
  StartCountdown();
  if (view) view->OnSeasonChanged();
}

void ChallengeBase::CoolDownEnd() {
  if (!isCoolDownEnd) return;
  if (view) view->ShowCoolDownEnd(TimeLeft());
  // A claim that is on its way belongs to the old season.
  if (!IsSeasonOver() || actionOpenBox) return;
  // Cleared before the call, because RenewSeasonAtHome may set it again for the new season.
  isCoolDownEnd = false;
  OnCoolDownEndDone();
}

void ChallengeBase::AddItem(int amount) { data.SetCurrentNumItem(SaturatingAdd(data.CurrentNumItem(), amount)); }

std::optional<ChallengeBase::Collectibles> ChallengeBase::SpawnItemChallegen(Node& parent) {
  // No value means that the challenge takes no part, unlike an empty list.
  if (!IsCanSpawnItem()) return std::nullopt;
  const int groups = UseProfile::CurrentLevel() == config->level_unlock ? kGroupsAtUnlock : GetNumItemSpawn();
  Collectibles items;
  for (int i = 0; i < groups * kGroupSize; ++i) items.emplace_back(MakeItemChallenge(parent, typeChallenge));
  return items;
}

std::string ChallengeBase::IconItem() const {
  return GiftDatabase::GetIconItem(ChallengeController::GetGiftTypeItemChallenge(typeChallenge));
}

void ChallengeBase::CheckChallenge() {
  if (!IsChallengeActive()) return;
  if (IsClaimAllReward()) return data.MarkItemsSeen();
  if (data.NumUnseenItems() == 0 || !IsStepReached()) return;
  HomeQueue().RegisterSuggetPopupShow(false);
  actionOpenBox = {this, [this] { ActionOpenBox(ClaimReward()); }};
}

std::vector<RewardRandom> ChallengeBase::ClaimReward() {
  std::vector<RewardRandom> granted;
  for (const auto& step : config->rewards) {
    const std::optional<RewardRandom> pick = step.GetReward();
    if (pick && Grant(*pick)) granted.push_back(*pick);
  }
  return granted;
}

bool ChallengeBase::Grant(const RewardRandom& reward) const {
  if (reward.typeItem == GiftType::None) return false;
  GiftDatabase::Claim(reward.typeItem, reward.amount, reasonClaimReward, reward.isUnlimited);
  return true;
}

void ChallengeBase::AdvanceStep() {
  // The count itself stays, as the thresholds are running totals: 12 items pass a step at 10 and
  // leave 13 to go to 25. With none unseen, the next claim waits for new items.
  data.MarkItemsSeen();
  data.SetCurrentIndexReward(data.CurrentIndexReward() + 1);
}

void ChallengeBase::ActionOpenBox(const std::vector<RewardRandom>& /*rewards*/) {
  // Done now and not when the box opens, since the queue may show that later.
  AdvanceStep();
  const auto show = [this] {
    OpenBox(true);
    view->OnOpenBoxDone();
  };
  HomeQueue().AddActionShow({{this, show}, priovitySugget});
}

SuggetPopupHomeController& ChallengeBase::HomeQueue() { return HomeController::Queue(); }

void ChallengeBase::QueuePopup(Action show, Priority priority) { HomeQueue().Enqueue({std::move(show), priority}); }

}  // namespace pelmora
