/*
 * Shows a list of rewards as a row of entries that pop in one after another. Show hides the old
 * entries, takes one from the pool for each reward and then scales the row to fit. Clear only
 * hides entries, so the pool keeps them.
 */
#include "shell/popups/level/item_you_miss_ui.h"

#include <algorithm>

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "foundation/profile/gift_database.h"
#include "foundation/profile/reward_random.h"
#include "shell/effects/take_free.h"

namespace pelmora {
namespace {

constexpr float kPopTime = 0.35f;
constexpr float kPopSpacing = 0.08f;

}  // namespace

void ItemYouMissUI::Init(std::string_view icon, int numItem) {
  iconItemImg->SetSprite(Sprite(icon));
  valueItemTxt->SetText(numItem < 0 ? "" : std::to_string(numItem));
}

void RewardRow::Show(const std::vector<RewardRandom>& rewards) {
  Clear();
  float delay = 0;
  for (const auto& reward : rewards) {
    ItemYouMissUI& item = TakeFree(pool, entry, *contentPool);
    item.Init(GiftDatabase::GetIconItem(reward.typeItem), reward.amount);
    item.KillTweens();
    item.GetNode().SetScale(0);
    // The delay grows before it is used, so entries start at 0.08, 0.16, 0.24 seconds and so on.
    item.Tween().Scale(1, kPopTime).Ease(Ease::OutBack).Delay(delay += kPopSpacing).RealTime();
  }
  const float width = GetNode().Size().x;
  // Six entries at a pitch of 224 need 1344, so a row 780 wide shrinks to about 0.58. Three need
  // 672 and stay at 1.
  contentPool->SetScale(width / std::max(width, pitch * static_cast<float>(rewards.size())));
}

void RewardRow::Clear() {
  for (const Ref<ItemYouMissUI>& item : pool) item->SetActive(false);
}

}  // namespace pelmora
