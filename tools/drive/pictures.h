#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/graphics/bitmap.h"

namespace pelmora::drive {

// How two pictures of one screen differ: the pixels that differ by more than the tolerance in any channel.
struct PictureDifference {
  int pixels = 0;
  // The largest difference in a channel, of any pixel.
  int largest = 0;
  // The first pixel beyond the tolerance, row by row from the upper left.
  int firstX = 0;
  int firstY = 0;
  // Around every pixel beyond the tolerance.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool isSizeAlike = true;

  bool IsNone() const { return isSizeAlike && pixels == 0; }
  std::string Describe() const;
};

// Differences of this much come from rounding and from filtering at another size, and no eye sees them.
constexpr int kUnseenDifference = 8;

PictureDifference Compare(const Bitmap& a, const Bitmap& b, int tolerance = kUnseenDifference);
std::optional<Bitmap> ReadPicture(const std::filesystem::path& file);

}  // namespace pelmora::drive
