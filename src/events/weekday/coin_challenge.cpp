#include "events/weekday/coin_challenge.h"

#include "engine/core/random.h"
#include "engine/time/clock.h"
#include "events/challenges/challenge_view_base.h"
#include "events/weekday/coin_challenge_box.h"
#include "foundation/profile/stored.h"
#include "foundation/util/keys/string_helper.h"
#include "foundation/util/time_manager.h"
#include "home/chests/open_chest_box.h"

namespace pelmora {
namespace {

constexpr int kSeasonDays = 2;

// Unlike `PickReward`, this gives nothing from a list without weight.
std::optional<RewardRandom> Draw(const std::vector<RewardRandom>& rewards) {
  float total = 0;
  for (const RewardRandom& reward : rewards) total += static_cast<float>(reward.weight);
  const float drawn = Random::Range(0.0f, total);
  float sum = 0;
  for (const RewardRandom& reward : rewards) {
    sum += static_cast<float>(reward.weight);
    if (sum > drawn) return reward;
  }
  return std::nullopt;
}

}  // namespace

CoinChallenge::CoinChallenge()
    : CoinChallenge(ChallengeType::CoinChallenge, Reason::coin_challenge, Weekday::Monday,
                    StringHelper::IS_OPENED_TUT_COIN_CHALLENGE) {}

void CoinChallenge::Init() {
  ChallengeBase::Init();
  requirementsReward = Thresholds();
  for (const auto& entry : config->rewards) rewardsDict[entry.numItemRequire].push_back({entry.rewardData});
}

void CoinChallenge::InitHome() {
  TakeConfig();
  if (IsChallengeActive()) ResetSeasonIfOver();
  ChallengeBase::InitHome();
  if (IsChallengeActive() && !IsOpenedTut()) {
    QueuePopup({this, [this] { OpenBox(true); }}, Priority::HighQuality);
    SetIsOpenedTut(true);
  }
  actionCoolDownEndDoneInHome = {this, &CoinChallenge::RenewSeasonAtHome};
}

std::vector<int> CoinChallenge::Thresholds() const {
  // Remote tuning may hold any number.
  constexpr float kLimit = 1e9f;
  std::vector<int> thresholds;
  for (const float value : config->parmaExtral)
    thresholds.push_back(static_cast<int>(std::clamp(value, -kLimit, kLimit)));
  return thresholds;
}

bool CoinChallenge::IsChallengeActive() const {
  const int dayOfSeason = static_cast<int>(Clock::Now().DayOfWeek()) - static_cast<int>(firstDay);
  return IsUnlocked() && dayOfSeason >= 0 && dayOfSeason < kSeasonDays;
}

void CoinChallenge::ResetSeason() {
  ChallengeBase::ResetSeason();
  const int daysFromMonday = static_cast<int>(firstDay) - static_cast<int>(Weekday::Monday);
  data.SetTimeEndChallenge(TimeManager::ParseTimeStartWeek(Clock::Now()).AddDays(daysFromMonday + kSeasonDays));
  SetIsOpenedTut(false);
}

std::vector<RewardRandom> CoinChallenge::GetReward() const {
  const int step = data.CurrentIndexReward();
  if (step < 0 || step >= std::ssize(requirementsReward) || !rewardsDict.contains(requirementsReward[step])) return {};
  std::vector<RewardRandom> picks;
  for (const ListRewardContent& list : rewardsDict.at(requirementsReward[step])) {
    if (const auto pick = Draw(list.rewards)) picks.push_back(*pick);
  }
  return picks;
}

std::vector<RewardRandom> CoinChallenge::ClaimReward() {
  const std::vector<RewardRandom> picks = GetReward();
  for (const RewardRandom& pick : picks) Grant(pick);
  return picks;
}

void CoinChallenge::ActionOpenBox(const std::vector<RewardRandom>& rewards) {
  const auto show = [this, chest = ChestOfStep(data.CurrentIndexReward()), rewards] {
    OpenChestBox::Setup(true).Show(chest, rewards);
    view->OnOpenBoxDone();
  };
  AdvanceStep();
  HomeQueue().AddActionShow({{this, show}, Priority::Special});
}

void CoinChallenge::OpenBox(bool isSuggetHome) { CoinChallengeBox::Setup(isSuggetHome).Show(); }

bool CoinChallenge::IsOpenedTut() const { return Stored<bool>(tutorialKey).Get(); }

void CoinChallenge::SetIsOpenedTut(bool value) { Stored<bool>(tutorialKey).Set(value); }

}  // namespace pelmora
