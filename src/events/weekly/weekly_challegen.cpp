/*
 * Runs the weekly egg track on the home screen: renews the season, explains the track at its
 * unlock level, and takes the player through newly collected eggs. CheckChallenge holds the home
 * queue and leaves a follow-up in actionOpenBox, which either lets the queue go on or grants the
 * prize and moves to the next step. The view then plays the claim and releases the queue itself.
 */
#include "events/weekly/weekly_challegen.h"

#include "engine/time/clock.h"
#include "events/weekly/weekly_challegen_box.h"
#include "events/weekly/weekly_challegen_tut_box.h"
#include "events/weekly/weekly_challegen_view.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/time_manager.h"

namespace pelmora {
namespace {

constexpr int kDaysPerWeek = 7;

}  // namespace

// An expired season is reset before the base sets up the home screen, so the setup sees the new
// week's data.
void WeeklyChallegen::InitHome() {
  ResetSeasonIfOver();
  ChallengeBase::InitHome();
  priovitySugget = Priority::SuperStarLegendaryShow;
  // Compares for equality: with level_unlock 20, a player at level 21 gets no tutorial from here.
  if (IsUnlocked() && UseProfile::CurrentLevel() == config->level_unlock) {
    QueuePopup({this, [] { WeeklyChallegenTutBox::Setup(true).Show(); }}, Priority::HighQuality);
  }
  actionCoolDownEndDoneInHome = {this, &WeeklyChallegen::RenewSeasonAtHome};
}

void WeeklyChallegen::ResetSeason() {
  ChallengeBase::ResetSeason();
  // Counts from the start of the week, not from now: a reset on Wednesday still ends when the next
  // Monday begins.
  data.SetTimeEndChallenge(TimeManager::ParseTimeStartWeek(Clock::Now()).AddDays(kDaysPerWeek));
}

void WeeklyChallegen::CheckChallenge() {
  if (!IsChallengeActive() || data.NumUnseenItems() == 0) return;
  HomeQueue().RegisterSuggetPopupShow(true);

  if (!IsStepReached()) {
    // An empty entry holds the queue back while the eggs fly in.
    HomeQueue().AddActionShow({{}, Priority::SuperStarLegendaryShow});
    actionOpenBox = {this, [] {
                       HomeQueue().SuggetSuperStarLegendaryShow();
                       HomeQueue().NextSuggetSuperStarLegendaryShow();
                     }};
    return;
  }

  // The view has to be a WeeklyChallegenView, as a failed cast to a reference throws
  // std::bad_cast.
  auto& button = dynamic_cast<WeeklyChallegenView&>(*view);
  HomeQueue().AddActionShow({{&button, &WeeklyChallegenView::ShowClaimReward}, Priority::SuperStarLegendaryShow});
  // ClaimReward reads the current step, so it has to come before AdvanceStep. NextSugget is not
  // called here, because the view's OnClaimDone does that once the prize has been claimed on
  // screen.
  actionOpenBox = {this, [this] {
                     ClaimReward();
                     AdvanceStep();
                     HomeQueue().SuggetSuperStarLegendaryShow();
                   }};
}

// Needs at least one step. The clamp keeps an index past the end on the last step: with 30 steps,
// index 30 gives step 29.
const RewardGroup& WeeklyChallegen::CurrentStep() const {
  return config->rewards[std::clamp(data.CurrentIndexReward(), 0, StepCount() - 1)];
}

std::vector<RewardRandom> WeeklyChallegen::ClaimReward() {
  const std::optional<RewardRandom> pick = CurrentStep().GetReward();
  if (!pick || !Grant(*pick)) return {};
  return {*pick};
}

std::optional<RewardRandom> WeeklyChallegen::GetCurrentRewardData() const {
  if (StepCount() == 0 || IsClaimAllReward()) return std::nullopt;
  const std::vector<RewardRandom>& rewards = CurrentStep().rewardData;
  return rewards.empty() ? RewardRandom() : rewards.front();
}

void WeeklyChallegen::OpenBox(bool isSuggetHome) { WeeklyChallegenBox::Setup(isSuggetHome, false); }

}  // namespace pelmora
