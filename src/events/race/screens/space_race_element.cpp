/*
 * Draws one lane of the race popup and animates its ship from the last level count shown to the
 * current one. `InitState` must run first, because it stores the popup in `box`, which the later
 * steps call back. It fills in the place and prize, then either releases the close button at once
 * or starts a flight. A flight's end releases that button directly, or, for a ship reaching the
 * goal, by way of `OnFinishRace` and a pause. The count remembered in the member links one showing
 * to the next, so the same progress is not flown twice.
 */
#include "events/race/screens/space_race_element.h"

#include <cmath>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "events/race/race_space_challenge.h"
#include "events/race/screens/race_widgets.h"
#include "events/race/screens/space_race_challenge_box.h"
#include "foundation/audio/music_manager.h"
#include "shell/popups/rewards/v_popup_reward_chest.h"
#include "shell/widgets/info_chest_controller.h"

namespace pelmora {
namespace {

constexpr float kFlightTime = 1;
constexpr float kPauseAtGoal = 1;

}  // namespace

void SpaceRaceElement::OnEnable() { ui.infoChestController->DisableInfo(); }

void SpaceRaceElement::InitState(int rank, MemberRace& member, SpaceRaceChallengeBox& popup) {
  box = popup;
  SetActive(true);
  ShowNameAndFlag(member, *ui.nameMemberTxt, *ui.flag);
  ShowPlace(rank);
  ShowShip(rank, member);
}

void SpaceRaceElement::ShowPlace(int rank) const {
  const RewardUI& place = ui.rewardsUI;
  const std::vector<RewardRandom> prize = RaceSpaceChallenge::Get().PrizeFor(rank);
  place.rankTxt->SetText(std::to_string(rank + 1));
  place.farmeRank->SetSprite(MedalOfRank(rank)).SetActive(rank < RaceSpaceChallenge::kPaidPlaces);
  place.rewardIcon->SetActive(!prize.empty());
  ui.infoChestController->SetActive(!prize.empty());
  // Without a prize the icon and the info chest are already hidden, so neither needs its content
  // set.
  if (prize.empty()) return;
  place.rewardIcon->SetSprite(ChestSprite(ChestOfRank(rank)));
  ui.infoChestController->Init(prize);
}

void SpaceRaceElement::ShowShip(int rank, MemberRace& member) {
  const int shown = member.RememberCurrentLevelPass();
  const int levels = member.CurrentLevelPass();
  // With 3 shown and 5 now passed, the ship is placed at 3 and flies to 5. If those 5 bring an
  // unfinished member to the goal, it is an arrival, and the finish effect waits for the landing.
  const bool isArriving = shown != levels && member.IsAtGoal() && !member.IsFinished();
  Node& ship = *ui.ships.shipBody;

  ui.ships.levelPassTxt->SetText(std::to_string(levels));
  ui.fxFinish->SetActive(member.IsAtGoal() && !isArriving);
  // An earlier flight would go on moving the ship after `SetX` has placed it.
  flight.Kill();
  ship.SetX(ShipX(shown));
  if (shown == levels) return box->ActiveInteractBtnClose();

  // Stored before the flight rather than after it, so a popup closed midway does not replay the
  // same stretch.
  member.SetRememberCurrentLevelPass(levels);
  PlaySound("rocket");
  // An arriving ship aims at the goal count itself, whatever `levels` holds.
  flight = ship.Tween().MoveX(ShipX(isArriving ? NumLevelPassToWinEvent : levels), kFlightTime).Ease(Ease::InBack);
  if (isArriving) {
    flight.Then({this, [this, rank] { OnFinishRace(rank); }});
    if (member.isMe) box->OnMeFinishRace();
  } else {
    flight.Then({this, [this] { box->ActiveInteractBtnClose(); }});
  }
}

float SpaceRaceElement::ShipX(int levels) const {
  return std::lerp(ui.posLeft->Position().x, ui.posRight->Position().x, ShareOfRace(levels));
}

void SpaceRaceElement::OnFinishRace(int rank) {
  ui.fxFinish->SetActive(true);
  PlaySound("goal_done");
  if (RaceSpaceChallenge::IsRacing()) box->ActiveContinueBtn();
  const auto afterPause = [this, rank] {
    // The chest opens before the close button is released, and only in the player's own lane.
    if (ID == MemberRace::kPlayerId) OpenChest(rank);
    box->ActiveInteractBtnClose();
  };
  Routines::After(Seconds(kPauseAtGoal), {this, afterPause});
}

// The prize was granted when the race was settled; the chest only shows it.
void SpaceRaceElement::OpenChest(int rank) const {
  const RaceSpaceChallenge& race = RaceSpaceChallenge::Get();
  // A copy of its own, since the list is moved into the popup below.
  std::vector<RewardRandom> prize = race.PrizeFor(rank);
  if (prize.empty()) return;
  VPopupRewardChest::Setup(false).Show(ChestOfRank(rank), std::move(prize), race.reasonClaimReward,
                                       race.config->is_video_x_reward, race.config->num_x_reward);
}

}  // namespace pelmora
