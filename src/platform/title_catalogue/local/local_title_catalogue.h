#pragma once

#include "platform/stand_in.h"
#include "platform/title_catalogue/title_catalogue.h"

namespace pelmora {

// Serves the setting "titleCatalogue": {version: {store: [custom data, ...]}}. Scripted as "catalogue".
class LocalTitleCatalogue final : public TitleCatalogue, public StandIn {
 public:
  LocalTitleCatalogue() : StandIn("catalogue", Needs::Network) {}

  void GetStoreItems(std::string_view storeId, std::string_view catalogueVersion,
                     Callback<const std::vector<std::string>&> onItems, Callback<const std::string&> onError) override;
};

}  // namespace pelmora
