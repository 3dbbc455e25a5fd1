/*
 * Puts the challenges' collectibles on a level's tiles and starts their tutorials. SpawnItems
 * makes them and drops a type that doesn't fit whole, SettingItems places the kept ones, and
 * StartTutChallenge starts a type's tutorial once enough of them have reported in. The three share
 * itemsChallenge, so they must run in that order.
 */
#include "board/game_level_manager.h"
#include "board/game_play_controller.h"
#include "board/item_data.h"
#include "board/item_tile.h"
#include "board/tutorials/tutorial_fun_controller.h"
#include "engine/core/log.h"
#include "events/challenges/challenge_gameplay_controller.h"
#include "events/challenges/item_challenge.h"
#include "shell/widgets/item_show_farme_controller.h"

namespace pelmora {

int ChallengeGameplayController::SpawnItems() {
  using enum ChallengeType;
  itemCount = 0;
  itemsChallenge = ChallengeController::Get().SpawnChallengeGamePlay(*parentItem);
  const auto tiles = std::ssize(GameLevelManager::Get().ListItemTileDatas());
  // The order is a priority: earlier types claim tiles first, and a type too large for the rest
  // doesn't stop a smaller one after it.
  for (const ChallengeType type : {CoinChallenge, DiamodChallenge, RoyalPass, WeeklyChallenge}) {
    const auto found = itemsChallenge.find(type);
    if (found == itemsChallenge.end()) continue;
    // With 10 tiles and 6 coins kept, 5 diamonds would make 11 and are dropped, while 4 items of
    // the next type make exactly 10 and stay.
    if (itemCount + std::ssize(found->second) <= tiles) {
      itemCount += static_cast<int>(found->second.size());
    } else {
      // The nodes are destroyed while the list still leads to them. Erasing the type then keeps
      // SettingItems and the tutorial check from meeting destroyed items.
      for (const auto& item : found->second) item->GetNode().Destroy();
      itemsChallenge.erase(found);
    }
  }
  return itemCount;
}

int ChallengeGameplayController::SettingItems() {
  // The collectibles' trace lines read as they always have, odd as some look, since searches of old logs look for them.
  if (itemsChallenge.empty()) Log::Debug("Not have challenge item");
  const GamePlayController& play = *GamePlayController::Instance();
  int placed = 0;
  for (const auto& [type, items] : itemsChallenge) {
    // The entry exists even if no item of the type finds a tile, and a count that is already there
    // is kept.
    numItemAppearDoneDict.try_emplace(type, 0);
    for (const auto& item : items) {
      const Ref<ItemTile> tile = play.currentLevel->GetNullDataItemTile();
      // Ends the loop for this type only; its banner frame is still set up below.
      if (!tile) break;
      Log::Debug("itemTile : {}", tile->GetNode().Name());
      tile->SetItemDataAgain(&CheckChallengeItemData(type));
      // Init runs this action before it returns, so the count is complete when the loop ends. The
      // type is captured by value, as the action may outlive the loop's variable.
      item->Init(*tile, {this, [this, type] { ++numItemAppearDoneDict[type]; }});
      ++placed;
    }
    // What was booked at the start stays.
    scoreItems.try_emplace(type, 0);
    play.itemShowFarmeController->SetUpFrame(type);
    Log::Debug("indexCheckPoint = {}", placed);
  }
  return placed;
}

const ItemData& ChallengeGameplayController::CheckChallengeItemData(ChallengeType type) {
  static const ItemData kNone;
  // The race has no collectible. The empty item is static because the caller gets a reference to
  // it.
  if (type == ChallengeType::RaceSpaceChallenge) return kNone;
  // The collectibles' kinds follow the egg in the order of their challenges.
  return ItemData::Load(static_cast<int>(Configs::ITEM_TYPE::ITEM_EGG) + static_cast<int>(type));
}

void ChallengeGameplayController::StartTutChallenge() const {
  for (const auto& [type, items] : itemsChallenge) {
    if (const auto tutorial = TutorialOf(type))
      CheckItemAppearDone(type, {&*tutorial, &TutorialFunController::StartTut});
  }
}

void ChallengeGameplayController::CheckItemAppearDone(ChallengeType type, const Action& actionDone) const {
  const auto appeared = numItemAppearDoneDict.find(type);
  const auto items = itemsChallenge.find(type);
  if (appeared == numItemAppearDoneDict.end() || items == itemsChallenge.end()) return;
  // With 5 items kept, 4 arrivals start nothing and 5 start the tutorial. A type missing from
  // either map has already been turned away.
  if (appeared->second >= std::ssize(items->second)) actionDone();
}

// Callers must test the result, as StartTutChallenge and ItemChallenge::CheckNextItemTut do.
Ref<TutorialFunController> ChallengeGameplayController::TutorialOf(ChallengeType type) {
  const GamePlayController& play = *GamePlayController::Instance();
  switch (type) {
    case ChallengeType::WeeklyChallenge: return play.tutWeeklyChallengeController;
    case ChallengeType::RoyalPass: return play.tutRoyalPassController;
    case ChallengeType::CoinChallenge: return play.tutorialCoinController;
    case ChallengeType::DiamodChallenge: return play.tutDiamodChallengeController;
    case ChallengeType::RaceSpaceChallenge: break;
  }
  return {};
}

}  // namespace pelmora
