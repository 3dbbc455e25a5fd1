#pragma once

#include <unordered_map>

#include "engine/graphics/render/atlas.h"
#include "engine/graphics/sprite.h"

namespace pelmora {

enum class SpriteLook { Plain, Greyscale, Silhouette };

// Puts sprites into the atlas, each shrunk to the level that suits its size on the screen. While a sprite grows or
// shrinks, a level that is already there stands in, so that a motion does not make every level on its way.
class SpriteCache {
 public:
  explicit SpriteCache(Atlas& atlas) : atlas(atlas) {}

  // An exact frame uses no stand-ins.
  void BeginFrame(bool isExact);
  // Scales are screen pixels to one of the sprite's: now, and where a sprite that is popping up will likely end.
  const Region& Get(const Sprite& sprite, SpriteLook look, float scale, float restingScale);

 private:
  // The run of frames in which a missing level has been asked for.
  struct Wish {
    int64_t firstFrame = 0;
    int64_t lastFrame = 0;
  };

  const Region* FindStandIn(const Sprite& sprite, SpriteLook look, int level);
  bool IsDue(const Atlas::Key& key);
  const Region& Make(const Sprite& sprite, SpriteLook look, int level);

  Atlas& atlas;
  std::unordered_map<Atlas::Key, Wish, Atlas::KeyHash> wishes;
  bool isExactFrame = false;
  int refinementsLeft = 0;
};

}  // namespace pelmora
