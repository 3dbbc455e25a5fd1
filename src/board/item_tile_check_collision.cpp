/*
 * Turns the sensor's enter and exit events into the tile's lock. A cover closes touch and shows
 * the shadow at once, but when the last one ends the tile opens through its delayed
 * SetTouch_Enable, which asks IsCovered again.
 */
#include "board/item_tile_check_collision.h"

#include "board/item_tile.h"
#include "engine/physics/sensor.h"
#include "engine/scene/scenes.h"

namespace pelmora {

ItemTileCheckCollision::ItemTileCheckCollision(Sensor& sensor) {
  sensor.entered.Listen({this, &ItemTileCheckCollision::OnOverlapStart});
  sensor.exited.Listen({this, &ItemTileCheckCollision::OnOverlapEnd});
}

void ItemTileCheckCollision::OnOverlapStart(const Sensor& other) {
  if (!Concerns(other) || !LiesBeneath(other)) return;
  ++countCollision;
  Tile().SetTouch_Avaiable(false);
  Tile().SetShadow_Avaiable(true);
}

void ItemTileCheckCollision::OnOverlapEnd(const Sensor& other) {
  // Overlaps that end because the scene is torn down must not start reopening tiles.
  if (Scenes::IsUnloading() || !Concerns(other)) return;
  if (LiesBeneath(other)) --countCollision;
  if (!IsCovered()) Tile().SetTouch_Enable();
}

ItemTile& ItemTileCheckCollision::Tile() const { return *GetNode().GetInParents<ItemTile>(); }

// Overlaps that end while the tile is off the floor are not subtracted; instead OnEnable clears
// the count when the test is switched on again.
bool ItemTileCheckCollision::Concerns(const Sensor& other) const {
  return other.Tag() == kTag && Tile().ItemTileState() == ItemTile::State::FLOOR;
}

bool ItemTileCheckCollision::LiesBeneath(const Sensor& other) const {
  return other.GetNode().GetInParents<ItemTile>()->FloorIndex() > Tile().FloorIndex();
}

}  // namespace pelmora
