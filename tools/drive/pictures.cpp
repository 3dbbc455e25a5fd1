/*
 * Compares two bitmaps pixel by pixel and sums up the result as counts, a bounding box and a
 * sentence for a failure message. It also reads a picture from a file, giving nothing if the file
 * cannot be read or decoded.
 */
#include "drive/pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "engine/storage/files.h"

namespace pelmora::drive {

std::string PictureDifference::Describe() const {
  if (!isSizeAlike) return "the sizes differ";
  if (pixels == 0) return fmt::format("alike (no channel differs by more than {})", largest);
  return fmt::format("{} pixels differ, by up to {}, the first at {} {}, all within {} {} to {} {}", pixels, largest,
                     firstX, firstY, left, top, right, bottom);
}

PictureDifference Compare(const Bitmap& a, const Bitmap& b, int tolerance) {
  PictureDifference difference;
  // The counts stay at zero here, so `pixels == 0` alone does not mean that two pictures are
  // alike; `IsNone` looks at the size as well.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return {.isSizeAlike = false};
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Pixel& p = a.At(x, y);
      const Pixel& q = b.At(x, y);
      const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
      // Taken before the tolerance is applied, so that even alike pictures report how near they
      // came to differing.
      difference.largest = std::max(difference.largest, most);
      // A difference equal to the tolerance still passes. With a tolerance of 8, channel
      // differences of 3, 0, 9 and 0 count the pixel, since the largest is 9.
      if (most <= tolerance) continue;
      if (difference.pixels++ == 0) {
        std::tie(difference.firstX, difference.firstY) = std::pair(x, y);
        std::tie(difference.left, difference.top, difference.right, difference.bottom) = std::tuple(x, y, x, y);
      }
      // `top` needs no update: rows are read downwards, so the first pixel found already lies in
      // the topmost row.
      difference.left = std::min(difference.left, x);
      difference.right = std::max(difference.right, x);
      difference.bottom = std::max(difference.bottom, y);
    }
  }
  return difference;
}

std::optional<Bitmap> ReadPicture(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = Files::Read(file);
  return bytes ? Bitmap::Decode(*bytes) : std::nullopt;
}

}  // namespace pelmora::drive
