#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/graphics/bitmap.h"

namespace pelmora {

// Reads a PNG a row at a time, top first, to the pixels of `Bitmap::Decode`, for a picture too large to hold whole
// beside its texture. It reads the plain kind that large pictures are: eight bits a channel, colour with or without
// alpha, not interlaced, and with no gamma or colour profile to apply.
class PngRows {
 public:
  // None for a file of another kind, or one that is not a PNG.
  static std::unique_ptr<PngRows> Open(std::string file);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  // Fills `row`, of the picture's width, with the next row. False where the file is damaged, and after the last row.
  bool Next(std::span<Pixel> row);

 private:
  struct Reading;

  explicit PngRows(std::unique_ptr<Reading> reading);

  std::unique_ptr<Reading> reading;
  int width = 0;
  int height = 0;
  int rowsRead = 0;
  bool hasAlpha = false;
};

}  // namespace pelmora
