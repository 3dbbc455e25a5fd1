#pragma once

// All of `Helper`. A file that needs only one topic can include just that.
#include "foundation/util/helper_actions.h"
#include "foundation/util/helper_geometry.h"
#include "foundation/util/helper_lists.h"
#include "foundation/util/helper_players.h"
