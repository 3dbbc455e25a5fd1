#pragma once

#include "engine/scene/node.h"

namespace pelmora {

class ItemTile;
class Sensor;

// A tile's cover test: it counts the tiles of higher floors that overlap it, and locks the tile while there are any.
class ItemTileCheckCollision : public Component {
 public:
  static constexpr const char* kTag = "TileCheckCollision";

  explicit ItemTileCheckCollision(Sensor& sensor);

  bool IsCovered() const { return countCollision > 0; }
  void ResetCollisionCount() { countCollision = 0; }

 private:
  void OnEnable() override { ResetCollisionCount(); }
  void OnOverlapStart(const Sensor& other);
  void OnOverlapEnd(const Sensor& other);
  ItemTile& Tile() const;
  bool Concerns(const Sensor& other) const;
  bool LiesBeneath(const Sensor& other) const;

  int countCollision = 0;
};

}  // namespace pelmora
