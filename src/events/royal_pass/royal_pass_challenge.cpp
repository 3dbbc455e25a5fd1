/*
 * Holds the rules of the monthly pass: when a season starts over, which prizes can be claimed and
 * what a claim hands out. The base class carries the general progress, while the claimed flags are
 * stored here, one per step and side. A prize goes through CanClaim and then Claim, which marks it
 * before granting it. RoyalPassBox calls CompleteStep after showing a reached step, and that opens
 * the step's prizes to claiming.
 */
#include "events/royal_pass/royal_pass_challenge.h"

#include "engine/time/clock.h"
#include "events/challenges/challenge_controller.h"
#include "events/challenges/challenge_view_base.h"
#include "events/royal_pass/royal_pass_box.h"
#include "events/royal_pass/royal_pass_chest_data.h"
#include "foundation/profile/gift_database.h"
#include "foundation/util/event_id.h"
#include "foundation/util/time_manager.h"

namespace pelmora {
namespace {

// Bounds the clearing of flags by a step number that comes from a save.
constexpr int kMostSteps = 1000;

// Step 3 uses the base key followed by 3 for the free side and the same with _RoyalPack added for
// the paid one. Changing either form would lose the claims already saved.
Stored<bool> ClaimedFlag(int step, bool isPaidSide) {
  const std::string key = std::string(StringHelper::IS_CLAIMED_ROYAL_PACK_INDEX_REWARD) + std::to_string(step);
  return Stored<bool>(isPaidSide ? key + "_RoyalPack" : key);
}

}  // namespace

// The cast to a reference throws std::bad_cast if another kind of challenge is registered under
// this type.
RoyalPassChallenge& RoyalPassChallenge::Get() {
  return dynamic_cast<RoyalPassChallenge&>(*ChallengeController::Get().GetChallenges(ChallengeType::RoyalPass));
}

bool RoyalPassChallenge::IsClaimedReward(int indexReward, bool rewardSide) {
  return ClaimedFlag(indexReward, rewardSide).Get();
}

void RoyalPassChallenge::SetClaimedReward(int indexReward, bool rewardSide, bool isClaimed) {
  ClaimedFlag(indexReward, rewardSide).Set(isClaimed);
}

// An ended season is reset first, so that the base sets up the home with the new one. The
// introduction is marked as seen when it runs, not when it is queued, so one that never got its
// turn is queued again next time.
void RoyalPassChallenge::InitHome() {
  ResetSeasonIfOver();
  ChallengeBase::InitHome();
  if (IsChallengeActive() && UseProfile::CurrentLevel() == config->level_unlock && !IsOpenedTut()) {
    const auto introduce = [this] {
      SetIsOpenedTut(true);
      OpenBox(true);
    };
    QueuePopup({this, introduce}, Priority::Special);
  }
  actionCoolDownEndDoneInHome = {this, &RoyalPassChallenge::RenewSeasonAtHome};
}

void RoyalPassChallenge::ResetSeason() {
  // Remote tuning may have had more steps than are known yet in this run.
  const int stepsToClear = std::max(StepCount(), std::min(data.CurrentIndexReward(), kMostSteps));
  ChallengeBase::ResetSeason();
  // Counting from tomorrow matters on a month's last day: a reset on 31 January ends with February
  // instead of on that same day.
  data.SetTimeEndChallenge(TimeManager::GetLastDayOfMonth(Clock::Now().AddDays(1)));
  // With 30 steps known and a saved index of 40, steps 0 to 39 are cleared; a saved 50000 stops at
  // 1000.
  for (int step = 0; step < stepsToClear; ++step) {
    for (const bool side : {kFreeSide, kPaidSide}) SetClaimedReward(step, side, false);
  }
  // The first step is a welcome gift.
  data.SetCurrentIndexReward(1);

  // Read before it is cleared, since the events are needed just when the player loses a bought
  // pass.
  const bool wasBought = IsActiveRoyalPack();
  SetIsActiveRoyalPack(false);
  if (!wasBought) return;
  EventBus::Post(EventID::HEALTH_CHANGE);
  EventBus::Post(EventID::UPDATE_NAME_AVATAR);
}

// The rewards go unused, because prizes are claimed one at a time through Claim.
void RoyalPassChallenge::ActionOpenBox(const std::vector<RewardRandom>& /*rewards*/) {
  const auto show = [this] {
    OpenBox(true);
    view->OnOpenBoxDone();
  };
  HomeQueue().AddActionShow({{this, show}, priovitySugget});
}

void RoyalPassChallenge::OpenBox(bool isSuggetHome) { RoyalPassBox::Setup(isSuggetHome); }

void RoyalPassChallenge::CompleteStep() {
  if (IsStepReached()) AdvanceStep();
}

// Entry 0 of a step is the free prize and entry 1 the paid one. A step out of range or a missing
// entry yields nullopt.
std::optional<RewardRandom> RoyalPassChallenge::RewardOf(int step, bool side) const {
  if (step < 0 || step >= std::ssize(config->rewards)) return std::nullopt;
  const std::vector<RewardRandom>& sides = config->rewards[step].rewardData;
  const size_t entry = side == kPaidSide ? 1 : 0;
  if (entry >= sides.size()) return std::nullopt;
  return sides[entry];
}

// A step is open once the current index has passed it. A new season starts at index 1, so step 0
// can be claimed straight away.
bool RoyalPassChallenge::CanClaim(int step, bool side) const {
  return step < data.CurrentIndexReward() && (side == kFreeSide || IsActiveRoyalPack()) && RewardOf(step, side) &&
         !IsClaimedReward(step, side);
}

bool RoyalPassChallenge::HasUnclaimedReward() const {
  for (int step = 0; step < std::ssize(config->rewards); ++step) {
    if (CanClaim(step, kFreeSide) || CanClaim(step, kPaidSide)) return true;
  }
  return false;
}

std::optional<std::vector<RewardRandom>> RoyalPassChallenge::Claim(int step, bool side) const {
  if (!CanClaim(step, side)) return std::nullopt;
  // Marked before anything is granted, so a repeated call finds CanClaim false.
  SetClaimedReward(step, side, true);
  const RewardRandom prize = *RewardOf(step, side);
  auto rewards = IsChest(prize) ? RoyalPassChestData::Get().GetChest(step, side).rewards : std::vector{prize};
  for (const RewardRandom& reward : rewards) {
    // Entries without a type are not granted but stay in the returned list.
    if (reward.typeItem == GiftType::None) continue;
    GiftDatabase::Claim(reward.typeItem, reward.amount, ReasonOf(side), reward.isUnlimited);
  }
  EventBus::Post(EventID::CHECK_NOTI_CLAIM_REWARD_ROYAL_PASS);
  return rewards;
}

}  // namespace pelmora
