#pragma once

#include "engine/data/record.h"
#include "services/segments/segment_section.h"

namespace pelmora {

// The section for the booster offer at the start of a level.
struct SuggetBuyItemSegmentData final : SegmentSection<SuggetBuyItemSegmentData> {
  struct SuggetBuyItemConfig {
    int amountItem = 0;
    bool isHasBuyVideo = false;
    bool isHasBuyCoin = false;
    // A factor on the booster's price: 0.7 is 30 % off.
    float percentDiscount = 0;

    PELMORA_RECORD(amountItem, isHasBuyVideo, isHasBuyCoin, percentDiscount)
  };

  static constexpr std::string_view SUGGET_BUY_ITEM_CONFIG = "sugget_buy_item_config";

  SuggetBuyItemSegmentData() : SegmentSection(SUGGET_BUY_ITEM_CONFIG) {}

  std::shared_ptr<SuggetBuyItemConfig> config = std::make_shared<SuggetBuyItemConfig>();
};

}  // namespace pelmora
