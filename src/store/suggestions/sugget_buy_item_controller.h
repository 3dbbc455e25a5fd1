#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/system/run_records.h"
#include "foundation/profile/gift_type.h"
#include "foundation/profile/stored.h"

namespace pelmora {

// Chooses the booster to offer at the start of a level, by what the player has used since the last offer.
class SuggetBuyItemController : public Component {
 public:
  enum class StateBuyItem { Default, Bought, Skip };

  // Reads the boosters that may be offered from data/booster_offers.json.
  void Init();

  bool IsCanSugget() const;
  void OnSuggetBuyItem();
  // The most used booster, or else the one of the highest priority. There must be one.
  GiftType GetItemMatchCondition();

  void OnUseItem(GiftType type) const;
  void OnBuyItemOnSugget() const { Decide(StateBuyItem::Bought); }
  void OnSkipSugget() const { Decide(StateBuyItem::Skip); }
  void ResetData() const;

  static StateBuyItem IsBoughtOnSugget();
  PELMORA_STORED(int, NumUsedItemAfterSugget, "SuggetBuyItem_num_used_item_after_sugget", 0, Versioning::Uncounted);

 private:
  struct DataUseItem {
    Stored<int> NumUsed() const;

    GiftType typeItem = GiftType::None;
    int priovity = 0;
  };

  void Decide(StateBuyItem decision) const;

  struct Run {
    bool isFirstShow = true;
  };
  static Run& ThisRun() { return RunRecords::Of<Run>(); }

  std::vector<DataUseItem> datasUse;
};

}  // namespace pelmora
