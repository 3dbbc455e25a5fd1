#include "events/iq/combo_data.h"

#include "engine/core/text.h"
#include "engine/text/text_table.h"

namespace pelmora {

std::string ComboData::Praise() const { return TextTable::Get("s_combo_" + ToLower(EnumName(typeCombo))); }

}  // namespace pelmora
