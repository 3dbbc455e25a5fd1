/*
 * Passes each event of the home screen and of a level on to the challenges in `lstChallenges`, in
 * list order. Lookups by type go through GetChallenges, whose result may be empty. Nothing here
 * changes the list itself.
 */
#include "events/challenges/challenge_controller.h"

#include <algorithm>

#include "events/challenges/challenge_base.h"

namespace pelmora {

// To be called only once this run has its `instance`.
ChallengeController& ChallengeController::Get() { return *ThisRun().instance; }

GiftType ChallengeController::GetGiftTypeItemChallenge(ChallengeType type) {
  switch (type) {
    case ChallengeType::RoyalPass: return GiftType::RoyalPassItem;
    case ChallengeType::CoinChallenge: return GiftType::CoinChallengeItem;
    case ChallengeType::DiamodChallenge: return GiftType::DiamodChallengeItem;
    // Any type without a case above counts as weekly.
    default: return GiftType::WeeklyChallgeneItem;
  }
}

void ChallengeController::Init() const {
  for (const auto& challenge : lstChallenges) challenge->Init();
}

void ChallengeController::InitHome() const {
  for (const auto& challenge : lstChallenges) challenge->InitHome();
}

void ChallengeController::InitStateHome() const {
  for (const auto& challenge : lstChallenges) challenge->InitStateHome();
}

void ChallengeController::OnLeftHome() const {
  for (const auto& challenge : lstChallenges) challenge->OnLeftHome();
}

void ChallengeController::ResetDay() const {
  for (const auto& challenge : lstChallenges) challenge->ResetDay();
}

// The first match wins, and with none the reference is empty.
Ref<ChallengeBase> ChallengeController::GetChallenges(ChallengeType type) const {
  for (const auto& challenge : lstChallenges) {
    if (challenge->typeChallenge == type) return challenge;
  }
  return {};
}

ChallengeController::CollectiblesByType ChallengeController::SpawnChallengeGamePlay(Node& parentItem) const {
  CollectiblesByType spawned;
  for (const auto& challenge : lstChallenges) {
    // A challenge that takes no part gets no key, so a caller can tell it from one with an empty
    // list.
    if (auto items = challenge->SpawnItemChallegen(parentItem)) spawned.emplace(challenge->typeChallenge, *items);
  }
  return spawned;
}

void ChallengeController::AddItem(ChallengeType type, int amount) {
  // Items for a type without a challenge are dropped.
  if (const Ref<ChallengeBase> challenge = GetChallenges(type)) challenge->AddItem(amount);
}

bool ChallengeController::IsHasChallengeReward() const {
  return std::ranges::any_of(lstChallenges, [](const auto& challenge) { return challenge->IsHasClaimReward(); });
}

}  // namespace pelmora
