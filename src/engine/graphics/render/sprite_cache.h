#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/graphics/render/atlas.h"
#include "engine/graphics/render/band_job.h"
#include "engine/graphics/render/sprite_job.h"

namespace pelmora {

// Puts sprites into the atlas, each shrunk to the level that suits its size on the screen. While a sprite grows or
// shrinks, a level that is already there stands in, so that a motion does not make every level on its way. Workers make
// the pictures: a frame waits at its end for those it cannot do without, and never for one that has a stand-in. A frame
// that is not exact may instead go unshown for a few frames while the workers finish, so that a screen full of new
// pictures does not stall the game.
class SpriteCache {
 public:
  explicit SpriteCache(Atlas& atlas) : atlas(atlas) {}

  // An exact frame uses no stand-ins.
  void BeginFrame(bool isExact);
  // Scales are screen pixels to one of the sprite's: now, and where a sprite that is popping up will likely end.
  const Region& Get(const Sprite& sprite, SpriteLook look, float scale, float restingScale);
  // Another picture, which a worker makes as it makes sprites.
  const Region& MakeLater(const Atlas::Key& key, SpriteJob job, Vec2 corner);
  // The same for a small picture that the frame waits for at its end, and never goes unshown for.
  const Region& MakeBeforeShowing(const Atlas::Key& key, SpriteJob job, Vec2 corner);
  // Only now do all the frame's regions hold their pixels, if it says so. Otherwise the frame must not be shown.
  bool EndFrame();

 private:
  // The run of frames in which a missing level has been asked for.
  struct Wish {
    int64_t firstFrame = 0;
    int64_t lastFrame = 0;
    std::optional<SpriteJob> job;
  };

  // A place in the atlas that awaits its pixels.
  struct Reservation {
    Atlas::Key key;
    SpriteJob job;
  };

  // A large picture that this thread makes a band at a time.
  struct Banding {
    Atlas::Key key;
    BandJob job;
  };

  // As far as about that many of the files' pixels go.
  void MakeBands(int64_t filePixels);
  // Waits for every picture, or makes it here, taking first those that the workers have done.
  void FillAll(std::deque<Reservation>& pending);
  const Region* FindStandIn(const Sprite& sprite, SpriteLook look, int level);
  const Region* Refine(const Sprite& sprite, SpriteLook look, int level);
  const Region& Make(const Sprite& sprite, SpriteLook look, int level);

  Atlas& atlas;
  std::unordered_map<Atlas::Key, Wish, Atlas::KeyHash> wishes;
  std::deque<Reservation> reservations;
  std::deque<Reservation> awaited;
  std::deque<Banding> bands;
  bool isExactFrame = false;
  int refinementsLeft = 0;
  int framesUnshown = 0;
};

}  // namespace pelmora
