#pragma once

#include <optional>
#include <vector>

#include "services/segments/func_online_config.h"
#include "services/segments/segment_section.h"
#include "services/segments/type_pack_iap.h"

namespace pelmora {

// The section that says when each sale pack is on offer.
struct SaleSegemntData final : SegmentSection<SaleSegemntData> {
  struct SaleDataConfig : FuncOnlineConfig {
    // None when the list is too short.
    std::optional<float> Extra(size_t index) const;

    // Numbers whose meaning is the pack's own.
    std::vector<float> parmaExtral;

    PELMORA_DERIVED_RECORD(FuncOnlineConfig, parmaExtral)
  };

  struct SaleConfig {
    SaleDataConfig beginerPack;
    SaleDataConfig removeAdsPack;
    SaleDataConfig bigRemoveAdsPack;
    SaleDataConfig pickOneChoicePack;
    SaleDataConfig saleCoinPack;
    SaleDataConfig weekendSalePack;
    SaleDataConfig noelSalePack;

    PELMORA_RECORD(beginerPack, removeAdsPack, bigRemoveAdsPack, pickOneChoicePack, saleCoinPack, weekendSalePack,
                   noelSalePack)
  };

  // Never null. A pack without an entry of its own gets the beginner pack's.
  std::shared_ptr<const SaleDataConfig> GetSaleConfig(TypePackIAP type) const;

  static constexpr std::string_view Sale_Config = "sale_config";

  SaleSegemntData() : SegmentSection(Sale_Config) {}

  std::shared_ptr<SaleConfig> config = std::make_shared<SaleConfig>();
};

}  // namespace pelmora
