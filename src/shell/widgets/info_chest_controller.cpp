/*
 * Keeps a chest's rewards from `Init` and turns them into rows only when `ShowInfo` opens the
 * tooltip. The rows stay in a pool, hidden between showings, so opening it again can reuse them.
 */
#include "shell/widgets/info_chest_controller.h"

#include "engine/graphics/canvas.h"
#include "foundation/profile/gift_database.h"
#include "shell/effects/take_free.h"
#include "shell/popups/rewards/reward_element.h"

namespace pelmora {
namespace {

constexpr int kTopOrder = 10'000;

}  // namespace

void InfoChestController::Init(std::vector<RewardRandom> chestRewards, std::optional<Layer> sortingLayer) {
  HideRows();
  rewards = std::move(chestRewards);
  if (!sortingLayer) return;
  // A canvas already on the content is reused, so a second `Init` only changes its sorting.
  Canvas* const canvas = ui.contentInfo->Get<Canvas>();
  (canvas ? *canvas : ui.contentInfo->Add<Canvas>()).SetSorting({*sortingLayer, kTopOrder});
}

void InfoChestController::ShowInfo() {
  ui.contentInfo->SetActive(true);
  // Clears the last showing first, or its rows would stay among the new ones.
  HideRows();
  for (const RewardRandom& reward : rewards) {
    const Gift* const gift = GiftDatabase::GetGift(reward.typeItem);
    // A reward with no gift in the database gets no row.
    if (!gift) continue;
    TakeFree(poolRewards, ui.rowTemplate, *ui.parentPool)
        .Init(gift->GetGiftSprite(), reward.amount, {.isAnim = false, .isUnlimitedItem = reward.isUnlimited});
  }
}

void InfoChestController::HideRows() const {
  for (const Ref<RewardElement>& row : poolRewards) row->SetActive(false);
}

}  // namespace pelmora
