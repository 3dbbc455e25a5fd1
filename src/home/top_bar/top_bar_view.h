// The widgets of the top bar; popups use the counters too. Call `Init` on each.
#pragma once

#include "home/top_bar/coin_top_ui.h"
#include "home/top_bar/health_top_ui.h"

namespace pelmora {

class LableInfo;

// Both look best at about 290 x 76.
CoinTopUI& MakeCoinTopUI(Node& parent, const Place& place, bool canClickIAP = true);
HealthTopUI& MakeHealthTopUI(Node& parent, const Place& place, bool canClickIAP = true);
LableInfo& MakeLableInfo(Node& parent, const Place& place);

}  // namespace pelmora
