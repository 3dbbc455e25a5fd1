/*
 * Decides whether to offer a booster and which one. `Init` loads the candidates, `OnUseItem`
 * counts what the player uses, `IsCanSugget` says whether an offer may be made, and
 * `OnSuggetBuyItem` picks the item and opens the box. `Decide` records the outcome and starts the
 * counting afresh. The counts and the last decision are stored values, while the first-show flag
 * belongs to the current run.
 */
#include "store/suggestions/sugget_buy_item_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/storage/assets.h"
#include "foundation/profile/use_profile.h"
#include "foundation/util/helper_lists.h"
#include "services/segments/segment_controller.h"
#include "store/ads/admob_ads.h"
#include "store/read_name.h"
#include "store/suggestions/sugget_buy_item_box.h"

namespace pelmora {
namespace {

Stored<int> LastDecision() { return Stored<int>("SuggetBuyItem_is_bought_on_sugget", 0, Versioning::Uncounted); }

}  // namespace

Stored<int> SuggetBuyItemController::DataUseItem::NumUsed() const {
  // The enum's name is part of the key, so renaming a booster would lose sight of its count.
  return Stored<int>("SuggetBuyItem_num_use_item_" + EnumName(typeItem), 0, Versioning::Uncounted);
}

void SuggetBuyItemController::Init() {
  // Lets `Init` run again without doubling the list.
  datasUse.clear();
  const Json offers = Assets::ReadJson("data/booster_offers.json");
  for (const Json& entry : offers["lstItemUse"].Items()) {
    DataUseItem item;
    ReadName(entry, "typeItem", item.typeItem);
    FromJson(entry["priovity"], item.priovity);
    if (CurrentSegment().coreGameData.config->bootsConfig.GetBoot(item.typeItem)) {
      datasUse.push_back(item);
    } else {
      Log::Warning("{} is not a booster, so it is not offered", item.typeItem);
    }
  }
}

SuggetBuyItemController::StateBuyItem SuggetBuyItemController::IsBoughtOnSugget() {
  return static_cast<StateBuyItem>(LastDecision().Get());
}

bool SuggetBuyItemController::IsCanSugget() const {
  // The item offer's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("Suggest N {}", NumUsedItemAfterSugget());
  // Checked first, since `GetItemMatchCondition` needs at least one entry.
  if (datasUse.empty()) return false;
  // The first offer of a run needs neither a loaded video nor a used item.
  if (ThisRun().isFirstShow) return true;
  // After a skip, the player is left alone until some item has been used.
  if (IsBoughtOnSugget() == StateBuyItem::Skip && NumUsedItemAfterSugget() <= 0) return false;
  return AdmobAds::Get().IsLoadedVideoReward();
}

void SuggetBuyItemController::OnSuggetBuyItem() {
  ThisRun().isFirstShow = false;
  const GiftType type = GetItemMatchCondition();
  SuggetBuyItemBox::Setup(true).Show(type);
}

GiftType SuggetBuyItemController::GetItemMatchCondition() {
  const bool isAnyUsed =
      std::ranges::any_of(datasUse, [](const DataUseItem& item) { return item.NumUsed().Get() > 0; });
  // Use counts outrank `priovity` as soon as one of them is above 0. Counts of 0, 3 and 1 pick the
  // second item; with all at 0, the highest `priovity` wins.
  const auto rank = [isAnyUsed](const DataUseItem& item) { return isAnyUsed ? item.NumUsed().Get() : item.priovity; };
  // Of equals, the later one wins.
  Helper::SelectionSortList(
      datasUse, [&](const auto& candidate, const auto& best) { return rank(candidate) >= rank(best) ? -1 : 1; });
  Log::Debug("Suggest + {}", datasUse.size());
  Log::Debug("Suggest + {}", datasUse.at(0).typeItem);
  return datasUse.at(0).typeItem;
}

void SuggetBuyItemController::OnUseItem(GiftType type) const {
  Log::Debug("Suggest Buy Item {}", UseProfile::ThisRun().hadBuySuggest);
  for (const DataUseItem& item : datasUse) {
    if (item.typeItem == type) item.NumUsed().Set(item.NumUsed().Get() + 1);
  }
  // Counts items of any type, even those not on the list, and is what lifts the block after a
  // skip.
  SetNumUsedItemAfterSugget(NumUsedItemAfterSugget() + 1);
}

void SuggetBuyItemController::ResetData() const {
  for (const DataUseItem& item : datasUse) item.NumUsed().Set(0);
  SetNumUsedItemAfterSugget(0);
  LastDecision().Set(static_cast<int>(StateBuyItem::Default));
}

void SuggetBuyItemController::Decide(StateBuyItem decision) const {
  // Must come before the decision is stored, because it sets the stored one back to `Default`.
  ResetData();
  LastDecision().Set(static_cast<int>(decision));
  UseProfile::ThisRun().hadBuySuggest = decision == StateBuyItem::Bought;
}

}  // namespace pelmora
