#pragma once

#include <vector>

#include "engine/data/record.h"
#include "services/segments/segment_section.h"

namespace pelmora {

// The section that says which offers may be made around a level, and how often.
struct SuggetBuyerInGameSegmentData final : SegmentSection<SuggetBuyerInGameSegmentData> {
  enum class TypePlaceSugget { StartLevel, EndLevel, OnPopup };

  struct SuggetBuyerInGameConfigModel {
    bool is_active = false;
    int level_unlock = 0;
    // The ids of the offers allowed at this place.
    std::vector<int> suggets;
    int space_level_show_sugget = 0;
    int num_sugget_in_day = 0;

    PELMORA_RECORD(is_active, level_unlock, suggets, space_level_show_sugget, num_sugget_in_day)
  };

  struct SuggetBuyerInGameConfig {
    const SuggetBuyerInGameConfigModel& GetConfigType(TypePlaceSugget place) const;

    SuggetBuyerInGameConfigModel suggetStartLevel;
    SuggetBuyerInGameConfigModel suggetEndLevel;
    SuggetBuyerInGameConfigModel suggetOnPopup;

    PELMORA_RECORD(suggetStartLevel, suggetEndLevel, suggetOnPopup)
  };

  static constexpr std::string_view SUGGET_BUYER_CONFIG = "sugget_buyer_config";

  SuggetBuyerInGameSegmentData() : SegmentSection(SUGGET_BUYER_CONFIG) {}

  std::shared_ptr<SuggetBuyerInGameConfig> config = std::make_shared<SuggetBuyerInGameConfig>();
};

}  // namespace pelmora
