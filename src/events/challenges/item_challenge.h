#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/node.h"
#include "services/segments/challenge_type.h"

namespace pelmora {

class ItemTile;

// A challenge's collectible. It rides on a tile, whose place in the drawing order it shares.
class ItemChallenge : public Component {
 public:
  static constexpr std::string_view APPEAR = "appear";

  explicit ItemChallenge(ChallengeType type) : typeChallenge(type) {}

  void Init(ItemTile& parentTile, const Action& actionCome);
  // Its tile was matched: it is counted, and flies to its banner.
  void OnChoiceBirdHandle(bool isUseManget);
  void CheckNextItemTut() const;

  const ChallengeType typeChallenge;

 private:
  Sprite icon;
};

ItemChallenge& MakeItemChallenge(Node& parent, ChallengeType type);

}  // namespace pelmora
