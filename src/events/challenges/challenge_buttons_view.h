#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class ChallengeHomeController;
class ItemInGameView;

// Where the home screen has room for the challenges.
struct ChallengeButtonPlaces {
  // For the wide bar of the egg track.
  Node& banner;
  Node& sideColumn;
  // Flies the eggs in.
  ItemInGameView& itemView;
};

ChallengeHomeController& MakeChallengeButtons(const ChallengeButtonPlaces& places);

}  // namespace pelmora
