/*
 * Looks up the praise under the lowercased enum name, so renaming a value also changes the
 * translation key.
 */
#include "events/iq/combo_data.h"

#include "engine/core/text.h"
#include "foundation/localisation/localize.h"

namespace pelmora {

std::string ComboData::Praise() const { return Localize("s_combo_" + ToLower(EnumName(typeCombo))); }

}  // namespace pelmora
