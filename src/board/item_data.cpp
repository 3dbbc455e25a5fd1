/*
 * Looks up tile kinds in a table that is parsed on the first call and then kept, and builds the
 * path of a kind's picture from the theme and the kind's number.
 */
#include "board/item_data.h"

#include <fmt/core.h>

#include <map>

#include "engine/storage/assets.h"

namespace pelmora {

const ItemData& ItemData::Load(int number) {
  static const auto all = FromJson<std::map<std::string, ItemData>>(Assets::ReadJson("data/item_data.json"));
  return all.at(fmt::format("Data/ItemData_{}", number));
}

Sprite ItemData::Icon() const {
  return fmt::format("Sprite/{}/{}", EnumName(Configs::ThisRun().currTheme), static_cast<int>(itemType));
}

}  // namespace pelmora
