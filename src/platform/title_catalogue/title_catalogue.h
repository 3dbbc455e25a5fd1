#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "platform/service.h"

namespace pelmora {

// The hosted backend's catalogue, whose store items carry the title's configuration.
class TitleCatalogue : public Service<TitleCatalogue> {
 public:
  // Gives the custom data of each item of the store, or else the backend's message.
  virtual void GetStoreItems(std::string_view storeId, std::string_view catalogueVersion,
                             Callback<const std::vector<std::string>&> onItems,
                             Callback<const std::string&> onError) = 0;
};

}  // namespace pelmora
