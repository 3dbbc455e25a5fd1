#include "events/weekly/reward_home_weekly.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "events/challenges/show_reward.h"
#include "foundation/audio/music_manager.h"
#include "foundation/localisation/localize.h"

namespace pelmora {
namespace {

constexpr float kJumpHeight = 4;
constexpr float kJumpTime = 0.75f;
constexpr float kHeldUpScale = 2;
constexpr float kGrowTime = 1;
constexpr float kShrinkTime = 1.3f;

constexpr float kLandingPause = 0.2f;
constexpr float kFadeTime = 0.3f;
constexpr float kButtonFadeTime = 0.25f;
constexpr float kPauseBeforeNext = 1;
constexpr float kNextShowTime = 1.5f;

}  // namespace

void RewardHomeWeekly::Rest(const RewardRandom& reward) {
  claim.rewardCanvasGroup->SetAlpha(1);
  claim.claimCanvasGroup->SetAlpha(0);
  claim.claimBtnCanvasGroup->SetAlpha(0);
  claim.claimCanvasGroup->SetActive(false);
  claim.fxAppearOldReward->SetActive(false);
  claim.fxAppearNewReward->SetActive(false);
  claim.fxIdleOldReward->SetActive(false);
  claim.claimBtn->clicked.Forget(this);
  claim.claimBtn->clicked.Listen({this, &RewardHomeWeekly::OnClickClaimReward});
  claim.canvas->SetEnabled(false);
  SetTakesInput(false);
  ShowReward(*this, reward);
}

void RewardHomeWeekly::OnClaimWeeklyReward(Node& home, Vec2 target, std::optional<RewardRandom> next, Action done) {
  isClaiming = true;
  isClaimed = false;
  Routines::Start(this, Perform(home, target, next, std::move(done)));
}

Routine RewardHomeWeekly::Perform(Ref<Node> home, Vec2 target, std::optional<RewardRandom> next, Action done) {
  co_await Offer(target);
  co_await Until([this] { return isClaimed; });
  co_await Seconds(kFadeTime);
  if (next) {
    co_await RevealNext(*next, home);
  } else {
    claim.claimCanvasGroup->Tween().Fade(0, kFadeTime);
    co_await Seconds(kFadeTime);
    claim.contentReward->SetScale(1);
  }
  GetNode().SetWorldPosition(home->WorldPosition());
  isClaiming = false;
  done();
}

Routine RewardHomeWeekly::Offer(Vec2 target) {
  claim.canvas->SetEnabled(true);
  claim.titleTxt->SetText(Localize("s_weekly_won"));
  Tween().JumpWorld(target, kJumpHeight, 1, kJumpTime);
  claim.contentReward->Tween().Scale(kHeldUpScale, kGrowTime);
  PlaySound("jump");
  co_await Seconds(kJumpTime);

  PlaySound("reward");
  co_await Seconds(kLandingPause);
  claim.fxAppearOldReward->SetActive(true);
  claim.claimCanvasGroup->SetActive(true);
  claim.claimCanvasGroup->Tween().Fade(1, kFadeTime);
  claim.claimBtnCanvasGroup->Tween().Fade(1, kButtonFadeTime);
  co_await Seconds(kFadeTime);

  claim.fxIdleOldReward->SetActive(true);
  SetTakesInput(true);
}

void RewardHomeWeekly::OnClickClaimReward() {
  isClaimed = true;
  SetTakesInput(false);
  claim.claimBtnCanvasGroup->Tween().Fade(0, kButtonFadeTime);
  claim.rewardCanvasGroup->Tween().Fade(0, kFadeTime);
  PlaySound("claim");
}

Routine RewardHomeWeekly::RevealNext(RewardRandom next, Ref<Node> home) {
  ShowReward(*this, next);
  claim.titleTxt->SetText(Localize("s_weekly_next"));
  co_await Seconds(kPauseBeforeNext);

  claim.fxIdleOldReward->SetActive(false);
  claim.fxAppearNewReward->SetActive(true);
  claim.rewardCanvasGroup->Tween().Fade(1, kFadeTime);
  PlaySound("reward");
  co_await Seconds(kFadeTime + kNextShowTime);

  claim.fxAppearNewReward->SetActive(false);
  claim.claimCanvasGroup->Tween().Fade(0, kFadeTime);
  claim.contentReward->Tween().Scale(1, kShrinkTime);
  PlaySound("jump");
  const TweenHandle jump = Tween().JumpWorld(home->WorldPosition(), kJumpHeight, 1, kJumpTime).Ease(Ease::OutSine);
  co_await Until([jump] { return !jump.IsPlaying(); });
}

void RewardHomeWeekly::SetTakesInput(bool takesInput) const { claim.raycaster->SetBlocksTaps(takesInput); }

}  // namespace pelmora
