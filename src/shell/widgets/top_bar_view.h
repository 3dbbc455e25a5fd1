// The counters of the top bar, which popups show too. Call `Init` on each.
#pragma once

#include "shell/widgets/coin_top_ui.h"
#include "shell/widgets/health_top_ui.h"

namespace pelmora {

// Both look best at about 290 x 76.
CoinTopUI& MakeCoinTopUI(Node& parent, const Place& place, bool canClickIAP = true);
HealthTopUI& MakeHealthTopUI(Node& parent, const Place& place, bool canClickIAP = true);

}  // namespace pelmora
