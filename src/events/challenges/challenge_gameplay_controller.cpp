/*
 * Keeps a tally, by challenge type, of what winning the current level would pay. Init fills it
 * from the active challenges, matched collectibles add to it through AddScoreItem during play, and
 * WinLevel passes the totals to ChallengeController. The space race stays out of the tally and
 * gets its single point straight from WinLevel.
 */
#include "events/challenges/challenge_gameplay_controller.h"

#include "board/game_play_controller.h"
#include "board/game_scene.h"
#include "events/challenges/challenge_base.h"
#include "events/race/race_space_challenge.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/saturating.h"

namespace pelmora {

int ChallengeGameplayController::FactorOf(ChallengeType type) {
  return type == ChallengeType::WeeklyChallenge && UseProfile::IsUnlimitedItem(GiftType::X2WeeklyChallgeneItem) ? 2 : 1;
}

void ChallengeGameplayController::GetItemChallengeWinLevel() {
  for (const auto& challenge : ChallengeController::Get().lstChallenges) {
    const ChallengeType type = challenge->typeChallenge;
    if (type == ChallengeType::RaceSpaceChallenge) continue;
    if (type == ChallengeType::WeeklyChallenge) GamePlayController::Instance()->gameScene->SetX2EggObj();
    // A weekly challenge that gives 3 is booked as 6 while its booster runs, and as 3 otherwise.
    if (challenge->IsChallengeActive()) AddScoreItem(type, FactorOf(type) * challenge->GetNumItemSpawn());
  }
}

// Leaves the tally as it is, so a second call for the same win would credit everything again.
void ChallengeGameplayController::WinLevel() const {
  for (const auto& [type, amount] : scoreItems) {
    if (amount > 0) ChallengeController::Get().AddItem(type, amount);
  }
  RaceSpaceChallenge& race = RaceSpaceChallenge::Get();
  if (race.IsChallengeActive() && RaceSpaceChallenge::IsRacing()) race.AddItem(1);
}

void ChallengeGameplayController::AddScoreItem(ChallengeType type, int value) {
  // A type without an entry reads as 0, so its first booking needs no set-up. A sum past the range
  // of int stays at the limit.
  scoreItems[type] = SaturatingAdd(GetScoreItem(type), value);
}

int ChallengeGameplayController::GetScoreItem(ChallengeType type) const {
  const auto found = scoreItems.find(type);
  return found == scoreItems.end() ? 0 : found->second;
}

std::vector<RewardRandom> ChallengeGameplayController::PendingItems() const {
  std::vector<RewardRandom> items;
  for (const auto& [type, amount] : scoreItems) {
    if (amount > 0) items.emplace_back(ChallengeController::GetGiftTypeItemChallenge(type), amount);
  }
  return items;
}

}  // namespace pelmora
