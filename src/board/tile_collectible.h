#pragma once

#include "engine/scene/node.h"
#include "services/segments/challenge_type.h"

namespace pelmora {

// What a live event puts on a tile: it rides on the tile, and hears when the tile is matched.
class TileCollectible : public Component {
 public:
  explicit TileCollectible(ChallengeType type) : typeChallenge(type) {}

  // Its tile was matched, by a finger or, with `isUseManget`, by the magnet.
  virtual void OnChoiceBirdHandle(bool isUseManget) = 0;
  // Its tile has reached the bar while the event's lesson shows.
  virtual void CheckNextItemTut() const = 0;

  const ChallengeType typeChallenge;
};

}  // namespace pelmora
