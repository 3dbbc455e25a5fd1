// What the stand-ins of both advert services put on screen.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "platform/service.h"

namespace pelmora {

constexpr float kTestBannerHeight = 120;

enum class TestAdvertKind { Interstitial, Rewarded, AppOpen };

// A short advert on a test sheet. It ends with `Ok` when it has run its course, and with `Cancel` when it was closed
// early, by the player or because `isCutShort`.
void ShowTestAdvert(TestAdvertKind kind, bool isCutShort, const Callback<Outcome>& ended);

// A hidden banner in the strip at the foot of the screen, on a root node that outlives scenes. With `collapse` it has a
// button for that.
Node& MakeTestBanner(std::string name, const Action& collapse = {});

}  // namespace pelmora
