#pragma once

#include "shell/popups/box_view.h"

namespace pelmora {

// A framed popup whose `content` is a column. It is always as tall as what shows in that column.
skin::PopupParts ColumnPopup(Node& root, const skin::PopupOptions& options, float spacing = 24);

}  // namespace pelmora
