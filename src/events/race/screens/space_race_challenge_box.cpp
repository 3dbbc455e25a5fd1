#include "events/race/screens/space_race_challenge_box.h"

#include <algorithm>

#include "board/level_data_configs.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/label.h"
#include "engine/ui/button.h"
#include "events/race/race_space_challenge.h"
#include "events/race/screens/race_widgets.h"
#include "events/race/screens/space_race_element.h"
#include "events/race/screens/space_race_tut_box.h"
#include "foundation/localisation/localize.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/keys/scene_name.h"
#include "foundation/util/time_manager.h"
#include "shell/game_controller.h"
#include "shell/popups/level/out_of_health_box.h"

namespace pelmora {
namespace {

constexpr float kFadeTime = 0.35f;

}  // namespace

SpaceRaceChallengeBox& SpaceRaceChallengeBox::Setup(bool isPostEventPopupClose) {
  auto& box = ObtainBox<SpaceRaceChallengeBox>(PathPopups::SPACE_RACE_CHALLENGE_BOX);
  box.isPostEventPopupClose = isPostEventPopupClose;
  box.InitState();
  return box;
}

void SpaceRaceChallengeBox::Init() {
  InitRaceMemeber();
  ui.continueBtn->clicked.Listen({this, &SpaceRaceChallengeBox::OnClickContinueRace});
  ui.closeBtn->clicked.Listen({this, &SpaceRaceChallengeBox::Close});
  ui.okBtn->clicked.Listen({this, &SpaceRaceChallengeBox::Close});
  ui.closeBGBtn->clicked.Listen({this, &SpaceRaceChallengeBox::Close});
  ui.tutBtn->clicked.Listen({this, [] { SpaceRaceTutBox::Setup().Show(); }});
}

void SpaceRaceChallengeBox::InitState() const {
  const bool isResult = isPostEventPopupClose;
  // Only a ship that lands can open the way out again.
  const bool isFlying = std::ranges::any_of(ui.elementsRace, [](const auto& lane) { return lane->IsFlying(); });
  SetCanClose(!isResult || !isFlying);
  ShowWayOn(!isResult);
  ui.playCanvasG->SetAlpha(isResult ? 0 : 1);
  ui.stateTxt->SetText(Localize("s_space_race_began"));
}

void SpaceRaceChallengeBox::InitRaceMemeber() {
  for (int rank = 0; const Ref<MemberRace>& member : RaceSpaceChallenge::Get().RankingMember()) {
    for (const Ref<SpaceRaceElement>& lane : ui.elementsRace) {
      if (lane->ID == member->ID) lane->InitState(rank, *member, *this);
    }
    ++rank;
  }
}

void SpaceRaceChallengeBox::ShowRaceOver() const { ui.stateTxt->SetText(Localize("s_space_race_end")); }

void SpaceRaceChallengeBox::OnFrame() {
  ui.timeLeftText->SetText(TimeManager::ShowTime6(static_cast<int64_t>(RaceSpaceChallenge::Get().TimeLeft())));
}

// A way out that only waits for the ships to land stays out of sight, rather than greyed as if it were gone for good.
void SpaceRaceChallengeBox::SetCanClose(bool canClose) const {
  ui.closeBGBtn->SetInteractable(canClose);
  for (const auto& button : {ui.closeBtn, ui.okBtn}) {
    button->SetInteractable(canClose);
    CanvasGroup& group = *button->GetNode().Get<CanvasGroup>();
    group.KillTweens();
    if (!canClose)
      group.SetAlpha(0);
    else if (group.Alpha() < 1)
      group.Tween().Fade(1, kFadeTime);
  }
}

void SpaceRaceChallengeBox::ShowWayOn(bool isRacing) const {
  ui.continueBtn->SetActive(isRacing);
  ui.okBtn->SetActive(!isRacing);
}

void SpaceRaceChallengeBox::OnMeFinishRace() const { ShowWayOn(false); }

void SpaceRaceChallengeBox::ActiveContinueBtn() const {
  ShowWayOn(true);
  ui.playCanvasG->KillTweens();
  ui.playCanvasG->Tween().Fade(1, kFadeTime);
}

void SpaceRaceChallengeBox::OnClickContinueRace() {
  const std::string level = Format(StringHelper::PATH_CONFIG_LEVEL, UseProfile::CurrentLevelPlay());
  if (!LevelDataConfigs::Load(level)) return ShowNoticeAt(*ui.continueBtn, "s_comming_soon");

  Close();
  if (!UseProfile::IsUnlimitedHealth()) {
    if (UseProfile::Health() <= 0) return OutOfHealthBox::Setup().Show();
    UseProfile::StartRefillClock();
  }
  GameController::Instance()->LoadScene(SceneName::GAME_PLAY);
}

}  // namespace pelmora
