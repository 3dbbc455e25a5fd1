/*
 * Shows the steps of the pass and plays the move from one step to the next. Setup loads the box
 * and runs InitState at each opening, which draws the saved state and lets CheckChallenge start
 * the animation if a step has been reached. The animation runs through OnStepShown, where the
 * challenge itself moves on, to OnNextStepShown, which redraws everything. The isAdvancing flag
 * spans that whole chain and keeps a reopening from starting it twice.
 */
#include "events/royal_pass/royal_pass_box.h"

#include <algorithm>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "events/challenges/challenge_view_base.h"
#include "events/royal_pass/active_royal_pass_box.h"
#include "events/royal_pass/reward_element_royal_pass.h"
#include "events/royal_pass/royal_pass_challenge.h"
#include "events/royal_pass/royal_pass_tut_box.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/v_prefs.h"
#include "foundation/util/event_id.h"
#include "foundation/util/keys/path_popups.h"
#include "services/segments/type_pack_iap.h"
#include "shell/popups/box_controller.h"

namespace pelmora {
namespace {

constexpr float kBarTime = 0.45f;
constexpr float kLineDelay = 0.2f;
constexpr float kLineTime = 0.5f;
constexpr float kScrollTime = 0.2f;
constexpr float kQuickScrollTime = 0.05f;

}  // namespace

void RoyalPassBox::Setup(bool isPostEventPopupClose, Callback<RoyalPassBox&> onLoadedFirst,
                         Callback<RoyalPassBox&> onLoaded) {
  // Read before the load is asked for, since the box exists by the time open runs.
  const bool isFirst = !BoxInstance<RoyalPassBox>();
  const auto open = [=](RoyalPassBox& box) {
    box.Show();
    box.isPostEventPopupClose = isPostEventPopupClose;
    box.InitState();
    if (isFirst) onLoadedFirst(box);
    onLoaded(box);
  };
  BoxController& boxes = BoxController::Instance();
  boxes.GetBoxAsync<RoyalPassBox>(PathPopups::ROYAL_PASS_BOX, {&boxes, open});
}

void RoyalPassBox::Init() {
  ChallengeBox::Init();
  ui.infoBtn->clicked.Listen({this, [] { RoyalPassTutBox::Setup(); }});
  ui.activeRoyalPassBtn->clicked.Listen({this, [] { ActiveRoyalPassBox::Setup(); }});
  // The position in the list becomes the step number, so the rows must be listed in step order.
  for (int i = 0; i < std::ssize(ui.rewardsElementLst); ++i) ui.rewardsElementLst[i]->Init(i);
}

void RoyalPassBox::InitState() {
  // Forgetting first keeps a single subscription when the box is set up again without having been
  // deactivated.
  EventBus::Forget(EventID::BUY_PRODUCT_SUCCESS, this);
  EventBus::Listen(EventID::BUY_PRODUCT_SUCCESS, {this, &RoyalPassBox::OnBuyPackSuccessHandle});
  MoveScroll(CurrentStep(), false);
  // Reopened while a step is still being shown, it just lets that go on.
  if (isAdvancing) return;
  Refresh();
  CheckChallenge();
}

void RoyalPassBox::OnDeactivated() {
  ChallengeBox::OnDeactivated();
  EventBus::Forget(EventID::BUY_PRODUCT_SUCCESS, this);
}

void RoyalPassBox::Refresh() {
  UpdateRows();
  UpdateUI();
  // The line is filled as far as the last reached step, not the current one. With five evenly
  // spaced steps and step 3 current, it ends at step 2, which is 0.5.
  ui.progessIndexRewardImg->SetFillAmount(Challenge().IsClaimAllReward() ? 1 : StopAt(CurrentStep() - 1).progess);
}

void RoyalPassBox::UpdateRows() const {
  for (const auto& row : ui.rewardsElementLst) row->UpdateUI();
  const bool isActive = RoyalPassChallenge::IsActiveRoyalPack();
  ui.activeRoyalPassBtn->SetActive(!isActive);
  ui.activeTxt->SetActive(isActive);
}

void RoyalPassBox::UpdateUI() {
  StepProgress seen = SeenProgress();
  // The first step is free, so an empty pass is on its way to the second.
  if (const auto& steps = Challenge().config->rewards;
      Challenge().data.RememberCurrentNumItem() <= 0 && steps.size() > 1) {
    seen.needed = steps[1].numItemRequire;
  }
  const bool isDone = Challenge().IsClaimAllReward();
  ui.doneChallengeObj->SetActive(isDone);
  ui.progessTxt->SetText(isDone ? Localize("s_complete") : seen.Text());
  ui.progessImg->SetFillAmount(isDone ? 1 : seen.Fill());
  ui.currentIndexRewardTxt->SetText(std::to_string(CurrentStep()));
}

// Does nothing past the last row, without unseen items, or before the step is reached. Otherwise
// the bar fills, then the line runs on to the current step, and the row's marks leave after 0.45 +
// 0.2 + 0.5 = 1.15. One call plays one step; a further one waits for the next InitState.
void RoyalPassBox::CheckChallenge() {
  const DataChallenge& data = Challenge().data;
  const Ref<RewardElementRoyalPass> row = RowAt(CurrentStep());
  if (!row || data.NumUnseenItems() == 0 || !Challenge().IsStepReached()) return;

  isAdvancing = true;
  const StepProgress progress = Challenge().ProgressOf(data.CurrentNumItem()).FullWhenZero();
  ui.progessTxt->SetText(progress.Text());
  Sequence(this)
      .Append(ui.progessImg->Tween().Fill(progress.Fill(), kBarTime))
      .Interval(kLineDelay)
      .Append(ui.progessIndexRewardImg->Tween().Fill(StopAt(CurrentStep()).progess, kLineTime))
      .Call({this, [this, row] { row->OnCompleteIndexReward({this, &RoyalPassBox::OnStepShown}); }});
}

// The reached row is looked up before CompleteStep, because that call can change CurrentStep. Its
// redraw then brings out the claim button. After the last step there is no next row, so the chain
// must be ended here or isAdvancing would stay set.
void RoyalPassBox::OnStepShown() {
  const Ref<RewardElementRoyalPass> reached = RowAt(CurrentStep());
  RoyalPassChallenge::Get().CompleteStep();
  if (reached) reached->UpdateUI();
  const Ref<RewardElementRoyalPass> next = RowAt(CurrentStep());
  if (!next) return OnNextStepShown();
  MoveScroll(CurrentStep(), true);
  next->OnCompleteShowNewAppear({this, &RoyalPassBox::OnNextStepShown});
}

void RoyalPassBox::OnNextStepShown() {
  isAdvancing = false;
  Refresh();
  if (Challenge().view) Challenge().view->OnOpenBoxDone();
}

// The pointer form of any_cast yields null for a payload of another type instead of throwing.
// Buying the pass changes no progress, so the rows are redrawn and the bars left alone.
void RoyalPassBox::OnBuyPackSuccessHandle(const Payload& typePack) {
  const auto* const pack = std::any_cast<TypePackIAP>(&typePack);
  if (!pack || *pack != TypePackIAP::RoyalPassPack) return;
  UpdateRows();
  // The pass raises the cap; lives above it stay.
  VPrefs::SetInt(StringHelper::HEALTH, std::max(VPrefs::GetInt(StringHelper::HEALTH), GiftDatabase::DefaultHealth()));
  EventBus::Post(EventID::HEALTH_CHANGE);
  EventBus::Post(EventID::UPDATE_NAME_AVATAR);
  EventBus::Post(EventID::CHECK_NOTI_CLAIM_REWARD_ROYAL_PASS);
}

// Without animation it still scrolls, just in 0.05 instead of 0.2.
void RoyalPassBox::MoveScroll(int index, bool isAnim) const {
  ui.scroll->ScrollTo(StopAt(index).posY, isAnim ? kScrollTime : kQuickScrollTime).Ease(Ease::Linear);
}

// Clamps to the ends: with five stops, -1 becomes 0 and 5 becomes 4. The empty list is handled
// first, because std::clamp needs a lower bound no greater than the upper.
RoyalPassBox::ScrollStop RoyalPassBox::StopAt(int index) const {
  const std::vector<ScrollStop>& stops = ui.contentScorllProgess;
  return stops.empty() ? ScrollStop() : stops[std::clamp(index, 0, static_cast<int>(stops.size()) - 1)];
}

// Returns an empty Ref outside the list instead of clamping, as callers take that to mean that no
// such step exists.
Ref<RewardElementRoyalPass> RoyalPassBox::RowAt(int index) const {
  if (index < 0 || index >= std::ssize(ui.rewardsElementLst)) return {};
  return ui.rewardsElementLst[index];
}

}  // namespace pelmora
