/*
 * Looks up a store's items in the settings and hands them over as texts, or else one of two error
 * messages.
 */
#include "platform/title_catalogue/local/local_title_catalogue.h"

#include "engine/system/settings.h"

namespace pelmora {

void LocalTitleCatalogue::GetStoreItems(std::string_view storeId, std::string_view catalogueVersion,
                                        Callback<const std::vector<std::string>&> onItems,
                                        Callback<const std::string&> onError) {
  // Looked up at the call, so the later answer does not need the string views, whose text may be
  // gone by then.
  const Json store = Settings::Get("titleCatalogue")[catalogueVersion][storeId];
  Answer("items", {this, [store, onItems, onError](Outcome outcome) {
                     if (outcome != Outcome::Ok) return onError("The service is unavailable");
                     if (!store.IsArray()) return onError("The store was not found");
                     std::vector<std::string> items;
                     // An item that is not a text falls back to its JSON.
                     for (const Json& item : store.Items()) items.push_back(item.AsString(item.Dump()));
                     onItems(items);
                   }});
}

}  // namespace pelmora
