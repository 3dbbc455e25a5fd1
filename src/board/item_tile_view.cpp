#include "board/game_play_view.h"
#include "board/item_tile.h"
#include "board/item_tile_check_collision.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/input/touch_area.h"
#include "engine/physics/sensor.h"

namespace pelmora {
namespace {

constexpr Vec2 kTouchSize{1.4f, 1.4f};
// A little under the pitch, so that neighbours never count as overlapping.
constexpr Vec2 kSensorSize{1.3f, 1.3f};
// The picture has a lip and a soft shadow below the tile's face.
constexpr Place kBody{.at = {0, -0.075f}, .size = {1.5f, 1.65f}};
constexpr Place kIcon{.at = {0, 0.025f}, .size = {1.08f, 1.08f}};

void BuildTile(Node& root) {
  root.SetSize(kTouchSize);
  Node& group = root.AddChild("objGroup");
  Node& sensor = root.AddChild("itemTileCheckCollision", {.size = kSensorSize}).SetActive(false);
  const ItemTile::Links links{
      .sorting = root.Add<Canvas>(Sorting{}),
      .objGroup = group,
      .bg = group.AddChild("bg", kBody).Add<Image>("board/tile"),
      .icon = group.AddChild("icon", kIcon).Add<Image>(),
      .shadow = group.AddChild("shadow", kBody).SetActive(false).Add<Image>("board/tile_shade", kWhite.WithAlpha(0)),
      .touchCollider2D = root.Add<TouchArea>(),
      .itemTileCheckCollision = sensor.Add<ItemTileCheckCollision>(sensor.Add<Sensor>(ItemTileCheckCollision::kTag)),
  };
  root.Add<ItemTile>(links);
}

}  // namespace

Template ItemTileTemplate() { return {"ItemTile", BuildTile}; }

}  // namespace pelmora
