#pragma once

#include <functional>
#include <future>
#include <memory>
#include <utility>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"

namespace pelmora {

enum class SpriteLook { Plain, Greyscale, Silhouette };

// A picture as a worker hands it over, with the large opaque rectangle that the atlas keeps of it.
struct MadePicture {
  Bitmap pixels;
  Rect opaqueCore;
};

// Decodes and shrinks one sprite on a worker, or on the main thread if that comes to need it first.
class SpriteJob {
 public:
  SpriteJob(const Sprite& sprite, SpriteLook look, float scale);
  // Any other picture of the given size, which `make` must be safe to make on any thread.
  SpriteJob(int width, int height, std::function<Bitmap()> make);

  // The size of the picture that a job of the sprite at that scale makes.
  static std::pair<int, int> SizeOf(const Sprite& sprite, float scale);

  int Width() const { return width; }
  int Height() const { return height; }

  bool IsDone() const;
  // Makes the picture on this thread, unless a worker has begun it already.
  bool TryMakeHere();
  // Makes the picture or waits for it, once. It has the promised size, and is clear if the sprite cannot be read.
  MadePicture Take();

 private:
  struct Work;

  SpriteJob(const Sprite& sprite, SpriteLook look, std::pair<int, int> size);

  int width;
  int height;
  std::shared_ptr<Work> work;
  std::future<MadePicture> picture;
};

}  // namespace pelmora
