/*
 * Fills and opens the egg track popup. Setup loads or reuses the box and calls InitState each time
 * it is opened, which refreshes rows, prizes and bar from the challenge data and then climbs the
 * list from its foot to the current step.
 */
#include "events/weekly/weekly_challegen_box.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "events/challenges/show_reward.h"
#include "events/weekly/reward_element_weekly_challenge.h"
#include "events/weekly/weekly_challegen_tut_box.h"
#include "foundation/localisation/localize.h"
#include "shell/popups/box_controller.h"
#include "shell/popups/rewards/reward_element.h"

namespace pelmora {
namespace {

constexpr float kPauseAtFoot = 0.3f;
constexpr float kClimbTime = 0.2f;

}  // namespace

void WeeklyChallegenBox::Setup(bool isSaveBox, bool isPostEventPopupClose, Action actionOpenBoxSave,
                               Callback<WeeklyChallegenBox&> onLoadedFirst, Callback<WeeklyChallegenBox&> onLoaded) {
  // Has to be read before the box is requested, since afterwards an instance may exist. The lambda
  // keeps copies of its arguments because it can run after Setup has returned.
  const bool isFirst = !BoxInstance<WeeklyChallegenBox>();
  const auto open = [=](WeeklyChallegenBox& box) {
    box.Show();
    box.InitState();
    box.InitBoxSave(isSaveBox, actionOpenBoxSave);
    box.isPostEventPopupClose = isPostEventPopupClose;
    if (isFirst) onLoadedFirst(box);
    onLoaded(box);
  };
  BoxController& boxes = BoxController::Instance();
  boxes.GetBoxAsync<WeeklyChallegenBox>(PathPopups::WEEKLY_CHALLEGEN_BOX, {&boxes, open});
}

void WeeklyChallegenBox::Init() {
  ChallengeBox::Init();
  ui.infoBtn->clicked.Listen({this, [] { WeeklyChallegenTutBox::Setup(false).Show(); }});
}

void WeeklyChallegenBox::InitState() {
  const int step = Challenge().data.CurrentIndexReward();
  // At step 3, rows 0 to 2 are done, row 3 is current and carries the number 4, and the rest are
  // still to come.
  for (int i = 0; i < std::ssize(ui.rows); ++i) ui.rows[i]->Init(i == step, i < step, DrawPrize(i), i + 1);
  ShowReward(*ui.rewardElement, DrawPrize(step));
  ShowReward(*ui.grandPrize, DrawPrize(Challenge().StepCount() - 1));

  const bool isDone = Challenge().IsClaimAllReward();
  ui.doneChallengeObj->SetActive(isDone);
  ui.rewardElement->SetActive(!isDone);
  ui.progessTxt->SetText(isDone ? Localize("s_complete") : SeenProgress().Text());
  ui.progessImg->SetFillAmount(isDone ? 1 : SeenProgress().Fill());
  // Stops a climb left from an earlier opening, so that two routines never move the list at once.
  StopRoutines();
  if (!isDone) StartRoutine(ScrollToStep(step));
}

// The first step lies at the foot, and each further step is one pitch higher. With a foot of 3735,
// step 4 rests at 3735 - 4 * 125 = 3235. The climb takes the same time however far it goes.
Routine WeeklyChallegenBox::ScrollToStep(int step) {
  const float foot = ui.scroll->MaxOffset();
  ui.scroll->ScrollTo(foot);
  co_await Seconds(kPauseAtFoot);
  ui.scroll->ScrollTo(foot - kRowPitch * static_cast<float>(step), kClimbTime).Ease(Ease::Linear);
}

RewardRandom WeeklyChallegenBox::DrawPrize(int step) const {
  const auto& steps = Challenge().config->rewards;
  // InitState can ask for -1 when the track has no steps, or for an index past the end. Both give
  // an empty prize.
  if (step < 0 || step >= std::ssize(steps)) return {};
  return steps[step].GetReward().value_or(RewardRandom());
}

}  // namespace pelmora
