#include "events/royal_pass/royal_pass_view.h"

#include "events/royal_pass/royal_pass_box.h"
#include "events/royal_pass/royal_pass_challenge.h"
#include "foundation/util/event_id.h"

namespace pelmora {

void RoyalPassView::Init() {
  ChallengeViewBase::Init();
  EventBus::Listen(EventID::CHECK_NOTI_CLAIM_REWARD_ROYAL_PASS, {this, &RoyalPassView::RefreshBadge});
}

void RoyalPassView::InitState() {
  ChallengeViewBase::InitState();
  RefreshBadge();
}

bool RoyalPassView::IsHasNoti() { return RoyalPassChallenge::Get().HasUnclaimedReward(); }

void RoyalPassView::ShowProgess() {
  FlyItemsInTurn(controller->ProgressOf(controller->data.CurrentNumItem()).FullWhenZero().Fill());
}

void RoyalPassView::OnProgressShown() {
  ChallengeViewBase::OnProgressShown();
  RefreshBadge();
}

void RoyalPassView::OnOpenBoxDone() {
  ChallengeViewBase::OnOpenBoxDone();
  RefreshBadge();
}

void RoyalPassView::OnSeasonChanged() {
  ChallengeViewBase::OnSeasonChanged();
  if (const Ref<RoyalPassBox> box = BoxInstance<RoyalPassBox>()) box->Refresh();
}

}  // namespace pelmora
