#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"

namespace pelmora {

// A colour that is already multiplied by its alpha, so that filtering leaves no dark fringe.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// Straight colours, as a file holds them, made into the multiplied ones of `Pixel`.
void MultiplyByAlpha(std::span<Pixel> pixels);

// Pixels in memory, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  // PNG and JPEG only, and none of an unreasonable size. Safe on any thread.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // The width and height of what `Decode` would give. A PNG's checksums vouch for it, so it need not be unpacked.
  static std::optional<std::pair<int, int>> Measure(std::string_view bytes);
  // Meant for opaque pictures. Empty on failure.
  std::string ToPng() const;

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsEmpty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  std::span<Pixel> Pixels() { return pixels; }
  std::span<const Pixel> Pixels() const { return pixels; }

  // Sharp, and free of aliasing however far it shrinks.
  Bitmap Shrunk(int newWidth, int newHeight) const;
  // Some rows of the picture made one pixel larger all round, by repeating its edge.
  Bitmap BorderedRows(int first, int count) const;
  // One column of pixels, top to bottom.
  Bitmap Column(int x) const;
  void MakeGreyscale();
  // Keeps only the shape, in white.
  void MakeSilhouette();
  // A large rectangle about the centre in which every pixel is opaque, in pixels from the upper left corner; empty
  // where the centre is not. Not always the largest: it grows a row at a time, the way that keeps it widest.
  Rect OpaqueCore() const;

  // Of one row, the run of opaque pixels through its centre column, from its first pixel to one past its last.
  using OpaqueRun = std::optional<std::pair<int, int>>;
  static OpaqueRun OpaqueRunOf(std::span<const Pixel> row);
  // `OpaqueCore` of a picture of that size, from the runs of its rows, which it asks for about the middle only.
  static Rect OpaqueCoreOf(int width, int height, const std::function<OpaqueRun(int)>& runOf);

 private:
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// Shrinks a picture whose rows come one at a time, top first, to the pixels of `Bitmap::Shrunk`, holding only the
// few rows that the next new row needs.
class Shrinking {
 public:
  Shrinking(int oldWidth, int oldHeight, int newWidth, int newHeight);
  ~Shrinking();
  Shrinking(Shrinking&&) noexcept;
  Shrinking& operator=(Shrinking&&) noexcept;

  // Takes the next old row, and hands `take` each new row that it completes, top first.
  void Add(std::span<const Pixel> row, const std::function<void(std::span<const Pixel>)>& take);

 private:
  struct Filter;

  std::unique_ptr<Filter> filter;
  // The old rows from `firstKept` on, and the next new row.
  std::deque<std::vector<Pixel>> kept;
  int firstKept = 0;
  int nextNew = 0;
};

}  // namespace pelmora
