#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/png_rows.h"
#include "engine/graphics/render/sprite_job.h"

namespace pelmora {

// Makes a large picture a band of rows at a time, so that its pixels are never whole in memory beside its texture:
// the file is read a row at a time and shrunk as it goes, on the main thread, which uploads each band as it comes.
// The pixels are those that a `SpriteJob` makes.
class BandJob {
 public:
  // None for a sprite whose file cannot be read so, or that is smaller than the picture.
  static std::optional<BandJob> Open(const Sprite& sprite, SpriteLook look, int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  int FileWidth() const { return file->Width(); }
  // The picture's row that the next band starts with.
  int NextRow() const { return nextRow; }
  bool IsDone() const { return nextRow >= height; }
  // The rows that the next `fileRows` rows of the file make, or more until there is one.
  Bitmap Next(int fileRows);
  // Once done.
  Rect OpaqueCore() const;

 private:
  BandJob(std::unique_ptr<PngRows> file, SpriteLook look, int width, int height);

  std::unique_ptr<PngRows> file;
  std::optional<Shrinking> shrinking;
  SpriteLook look;
  int width;
  int height;
  int nextRow = 0;
  std::vector<Pixel> fileRow;
  std::vector<Bitmap::OpaqueRun> runs;
};

}  // namespace pelmora
