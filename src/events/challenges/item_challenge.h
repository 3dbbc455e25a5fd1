#pragma once

#include "board/tile_collectible.h"
#include "engine/graphics/sprite.h"

namespace pelmora {

class ItemTile;

// A challenge's collectible. It rides on a tile, whose place in the drawing order it shares.
class ItemChallenge : public TileCollectible {
 public:
  static constexpr std::string_view APPEAR = "appear";

  explicit ItemChallenge(ChallengeType type) : TileCollectible(type) {}

  void Init(ItemTile& parentTile, const Action& actionCome);
  // Its tile was matched: it is counted, and flies to its banner.
  void OnChoiceBirdHandle(bool isUseManget) override;
  void CheckNextItemTut() const override;

 private:
  Sprite icon;
};

ItemChallenge& MakeItemChallenge(Node& parent, ChallengeType type);

}  // namespace pelmora
