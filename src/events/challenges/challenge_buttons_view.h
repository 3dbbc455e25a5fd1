/*
 * Declares the builder of the home screen's event buttons.
 */
#pragma once

#include "home/home_events.h"

namespace pelmora {

class ChallengeHomeController;

ChallengeHomeController& MakeChallengeButtons(const EventPlaces& places);

}  // namespace pelmora
