/*
 * Points a hand at something on the board while a hint shows, on the level that unlocks a
 * challenge. `Init` hides both, `StartTut` shows them only if the board holds collectibles of the
 * step's type, and `OnEndTut` takes them away. `ShowHand` is the part that a subclass may replace.
 */
#include "board/tutorials/challenge_tutorials.h"

#include "board/game_level_manager.h"
#include "board/item_tile.h"
#include "board/tile_collectible.h"
#include "board/tutorials/tutorial_helper.h"
#include "engine/graphics/canvas_group.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/helper_lists.h"
#include "services/segments/segment_controller.h"

namespace pelmora {
namespace {

constexpr float kFadeTime = 0.3f;

std::vector<Vec2> FindCollectibles(ChallengeType type) {
  std::vector<Vec2> places;
  for (const Ref<ItemTile>& tile : GameLevelManager::Get().ExistingTiles()) {
    const Ref<TileCollectible> item = tile->itemChallenge;
    if (item && item->typeChallenge == type) places.push_back(item->GetNode().WorldPosition());
  }
  return places;
}

}  // namespace

void ChallengeStep::Init(TutorialFunController& owner) {
  TutorialBase::Init(owner);
  ui.handTut->SetActive(false);
  ui.tutObj->SetAlpha(0);
  // The hint is hidden by its alpha alone and stays active, so it must also be kept from catching
  // taps.
  SetHintInUse(false);
}

bool ChallengeStep::IsCanShowTut() {
  const int unlockLevel = CurrentSegment().challengeData.GetChallengeConfig(challengeType)->level_unlock;
  return UseProfile::CurrentLevel() == unlockLevel && TutorialBase::IsCanShowTut();
}

void ChallengeStep::StartTut() {
  std::vector<Vec2> collectibles = FindCollectibles(challengeType);
  // Leaves before anything is shown. It also guarantees `ShowHand` at least one place, which the
  // coin step relies on when it reads the first.
  if (collectibles.empty()) return;
  ShowHand(std::move(collectibles));
  ui.tutObj->SetAlpha(1);
  SetHintInUse(true);
}

void ChallengeStep::ShowHand(std::vector<Vec2>) {
  TutorialHelper::TutHandMove(*ui.handTut, GameLevelManager::Get().TutMatch3Tiles());
}

void ChallengeStep::OnEndTut() {
  TutorialBase::OnEndTut();
  TutorialHelper::KillMove();
  ui.handTut->SetActive(false);
  ui.tutObj->Tween().Fade(0, kFadeTime);
  // Taps pass through at once, without waiting for the fade of 0.3 seconds.
  SetHintInUse(false);
}

void ChallengeStep::SetHintInUse(bool isInUse) const {
  ui.tutObj->SetInteractable(isInUse);
  ui.tutObj->SetBlocksTaps(isInUse);
}

void TutorialCoinItem::ShowHand(std::vector<Vec2> collectibles) {
  // Sorts by x, ascending. Coins at 300, -120 and 40 become -120, 40, 300, and the hand goes to
  // 40; a lone coin gets the hand itself.
  Helper::SelectionSortList(collectibles, [](Vec2 candidate, Vec2 least) { return candidate.x <= least.x ? -1 : 1; });
  ui.handTut->SetActive(true).SetWorldPosition(collectibles.size() > 1 ? collectibles[1] : collectibles[0]);
}

}  // namespace pelmora
