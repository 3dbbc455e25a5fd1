#pragma once

#include <future>
#include <memory>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"

namespace pelmora {

enum class SpriteLook { Plain, Greyscale, Silhouette };

// Decodes and shrinks one sprite on a worker, or on the main thread if that comes to need it first.
class SpriteJob {
 public:
  SpriteJob(const Sprite& sprite, SpriteLook look, float scale);

  int Width() const { return width; }
  int Height() const { return height; }

  bool IsDone() const;
  // Makes the picture on this thread, unless a worker has begun it already.
  bool TryMakeHere();
  // Makes the picture or waits for it, once. It has the promised size, and is clear if the sprite cannot be read.
  Bitmap Take();

 private:
  struct Work;

  int width;
  int height;
  std::shared_ptr<Work> work;
  std::future<Bitmap> picture;
};

}  // namespace pelmora
