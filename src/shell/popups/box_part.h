#pragma once

#include "engine/core/callback.h"

namespace pelmora {

class BaseBox;

// A part of one of the shell's popups that a row above the shell makes, as the composition root names it: it hears
// once that its popup is ready, and again each time the popup brings itself up to date. Either may be empty.
struct BoxPart {
  Callback<BaseBox&> ready;
  Action refresh;
};

}  // namespace pelmora
