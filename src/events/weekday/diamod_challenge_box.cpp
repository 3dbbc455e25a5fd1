#include "events/weekday/diamod_challenge_box.h"

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "foundation/localisation/localize.h"
#include "foundation/util/keys/path_popups.h"

namespace pelmora {

DiamodChallengeBox& DiamodChallengeBox::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<DiamodChallengeBox>(PathPopups::DIAMOD_CHALLENGE_BOX);
  box.InitState();
  box.isPostEventPopupClose = isPostEventPopupClose;
  return box;
}

void DiamodChallengeBox::InitState() {
  const bool isDone = Challenge().IsClaimAllReward();
  const int step = std::max(Challenge().data.CurrentIndexReward(), 0);
  for (int i = 0; i < std::ssize(ui.doneChestsObj); ++i) ui.doneChestsObj[i]->SetActive(isDone || i < step);

  const StepProgress seen = SeenProgress();
  ui.progressTxt->SetText(isDone ? Localize("s_complete")
                                 : Localize("s_progess_diamod_challenge", seen.done, seen.needed));
  const RangeMinMax range = isDone || step >= std::ssize(ui.rangeProgess) ? RangeMinMax{1, 1} : ui.rangeProgess[step];
  ui.progressImg->SetFillAmount(Lerp(range.min, range.max, seen.Fill()));
}

}  // namespace pelmora
