// What the view of any popup includes.
#pragma once

#include "foundation/util/keys/path_popups.h"
#include "shell/popups/base_box.h"
#include "skin/skin.h"

namespace pelmora {

// Makes `root` a hidden canvas of its own, as every popup is. Call it before building anything in it.
Node& AsPopupRoot(Node& root, Layer layer = Layer::Popup);

inline BoxFrame FrameOf(const skin::PopupParts& popup) { return {.mainPanel = popup.mainPanel}; }

}  // namespace pelmora
