#pragma once

#include <string>

#include "skin/buttons.h"

namespace pelmora {

// The mark of an advert, an amount in the button's label, and then the `icon` of what the video pays.
Button& VideoPrizeButton(Node& parent, std::string name, skin::ButtonOptions options);

}  // namespace pelmora
