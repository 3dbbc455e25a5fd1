/*
 * Declares the builder that turns an empty node into the ranking page.
 */
#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class PageBase;

PageBase& MakeLeaderBroadPage(Node& page);

}  // namespace pelmora
