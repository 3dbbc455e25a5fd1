/*
 * Builds a portrait whose parts scale with the width of its place; the height is not read. A width
 * of 100 makes the avatar 82 and the flag 42, at (38, -32).
 */
#include "events/ranking/player_portrait.h"
#include "skin/skin.h"

namespace pelmora {

PlayerPortrait& MakePlayerPortrait(Node& parent, const Place& place) {
  const float size = place.size.x;
  Node& node = parent.AddChild("portrait", place);
  skin::Picture(node, "disc", {.sprite = "ui/circle", .tint = Color::Hex(0xBFE6FF)});
  Image& ava = skin::Icon(node, "ava", {.size = size * 0.82f, .sprite = "avatar"});
  Image& flag = skin::Icon(node, "flag", {.at = Vec2(0.38f, -0.32f) * size, .size = size * 0.42f, .sprite = "flag"});
  return node.Add<PlayerPortrait>(ava, flag);
}

}  // namespace pelmora
