#include "events/race/screens/race_space_challenge_view.h"

#include <algorithm>

#include "engine/graphics/label.h"
#include "events/race/race_space_challenge.h"
#include "events/race/screens/join_space_race_box.h"
#include "events/race/screens/race_widgets.h"
#include "foundation/localisation/localize.h"
#include "home/chests/start_chest_effect.h"
#include "home/home_controller.h"

namespace pelmora {

RaceSpaceChallengeView::RaceSpaceChallengeView(const Links& ui, Node& rankMeObj, Label& rankMeTxt)
    : ChallengeViewBase(ChallengeType::RaceSpaceChallenge, ui), rankMeObj(rankMeObj), rankMeTxt(rankMeTxt) {}

void RaceSpaceChallengeView::Init() {
  ChallengeViewBase::Init();
  const int levels = RaceSpaceChallenge::Get().playerRace.RememberCurrentLevelPass();
  SetProgessBarImg(ShareOfRace(levels), false);
  ShowLevelsText(levels);
  rankMeObj->SetActive(RaceSpaceChallenge::IsRacing());
}

void RaceSpaceChallengeView::ShowProgess() {
  rankMeObj->SetActive(RaceSpaceChallenge::IsRacing());
  rankMeTxt->SetText(std::to_string(RaceSpaceChallenge::Get().GetRankMe() + 1));

  const auto isClear = [] {
    return !HomeController::Instance()->suggetPopupHomeController->IsHasSuperStarLegendaryShow;
  };
  if (isClear()) return ShowNewLevels();
  Routines::After(Until(isClear), {this, &RaceSpaceChallengeView::ShowNewLevels});
}

void RaceSpaceChallengeView::ShowNewLevels() {
  PlayerRace& me = RaceSpaceChallenge::Get().playerRace;
  const int levels = me.CurrentLevelPass();
  const int unseen = std::abs(levels - me.RememberCurrentLevelPass());
  if (unseen == 0) return OnProgressShown();

  const auto fillBar = [this, levels] {
    ShowLevelsText(levels);
    SetProgessBarImg(ShareOfRace(levels), true, kFillTime, {this, &RaceSpaceChallengeView::OnProgressShown});
  };
  ui.starClaim->ShowStar(ui.posStarSpawn->WorldPosition(), ui.iconAnim->WorldPosition(), unseen, {this, fillBar});
  // The last stretch is left for the popup to fly.
  if (!me.IsAtGoal()) me.SetRememberCurrentLevelPass(levels);
}

void RaceSpaceChallengeView::OnClickOpenBox() {
  if (RaceSpaceChallenge::IsRacing()) return controller->OpenBox(false);
  JoinSpaceRaceBox::Setup(false).Show();
}

void RaceSpaceChallengeView::ResetRace() {
  rankMeObj->SetActive(false);
  SetProgessBarImg(0, false);
  ShowLevelsText(0);
}

// The bar under the button names the levels won of those that reach the goal.
void RaceSpaceChallengeView::ShowLevelsText(int levels) const {
  ui.progessTxt->SetText(Format("{0}/{1}", std::min(levels, NumLevelPassToWinEvent), NumLevelPassToWinEvent));
}

}  // namespace pelmora
