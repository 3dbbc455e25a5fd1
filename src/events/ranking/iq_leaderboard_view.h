#pragma once

#include "events/ranking/iq_leaderboard.h"

namespace pelmora {

// Fills `area` with the list, and the player's own row at its foot.
IQLeaderboard& MakeIQLeaderboard(Node& area);

}  // namespace pelmora
