#include "engine/graphics/bitmap.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pelmora {
namespace {

// All four channels of a pixel, worked on at once.
using Channels = float __attribute__((ext_vector_type(4)));
using Bytes = uint8_t __attribute__((ext_vector_type(4)));

constexpr float kFilterReach = 2;

float Area(const Rect& rect) { return rect.Size().x * rect.Size().y; }

float CatmullRom(float distance) {
  const float x = std::abs(distance);
  if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
  return x < kFilterReach ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

// The run of old pixels that make up one new pixel.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> MakeTaps(int oldCount, int newCount) {
  const float step = static_cast<float>(oldCount) / static_cast<float>(newCount);
  std::vector<Taps> all(newCount);
  for (int i = 0; i < newCount; ++i) {
    const float centre = (static_cast<float>(i) + 0.5f) * step - 0.5f;
    Taps& taps = all[i];
    taps.first = std::max(0, static_cast<int>(std::ceil(centre - kFilterReach * step)));
    const int last = std::min(oldCount - 1, static_cast<int>(centre + kFilterReach * step));
    float sum = 0;
    for (int j = taps.first; j <= last; ++j) {
      sum += taps.weights.emplace_back(CatmullRom((static_cast<float>(j) - centre) / step));
    }
    for (float& weight : taps.weights) weight /= sum;
  }
  return all;
}

// The filter overshoots, and no channel may exceed the alpha.
Pixel ToPixel(Channels sum) {
  const Channels most = std::clamp<float>(sum.a, 0, UINT8_MAX);
  const Channels clamped = __builtin_elementwise_min(__builtin_elementwise_max(sum, Channels(0)), most);
  return __builtin_bit_cast(Pixel, __builtin_convertvector(clamped + 0.5f, Bytes));
}

Channels ToChannels(Pixel pixel) { return __builtin_convertvector(__builtin_bit_cast(Bytes, pixel), Channels); }

}  // namespace

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  const std::vector<Taps> across = MakeTaps(width, newWidth);
  const std::vector<Taps> down = MakeTaps(height, newHeight);
  Bitmap shrunk(newWidth, newHeight);
  std::vector<Channels> blendedRow(width);
  for (int y = 0; y < newHeight; ++y) {
    std::ranges::fill(blendedRow, Channels(0));
    const Pixel* old = &At(0, down[y].first);
    for (const float weight : down[y].weights) {
      for (Channels& sum : blendedRow) sum += ToChannels(*old++) * weight;
    }
    for (int x = 0; x < newWidth; ++x) {
      Channels sum = 0;
      const Channels* blended = &blendedRow[across[x].first];
      for (const float weight : across[x].weights) sum += *blended++ * weight;
      shrunk.At(x, y) = ToPixel(sum);
    }
  }
  return shrunk;
}

Bitmap Bitmap::BorderedRows(int first, int count) const {
  Bitmap bordered(width + 2, count);
  for (int y = 0; y < bordered.height; ++y) {
    const int row = std::clamp(first + y - 1, 0, height - 1);
    bordered.At(0, y) = At(0, row);
    std::copy_n(&At(0, row), width, &bordered.At(1, y));
    bordered.At(width + 1, y) = At(width - 1, row);
  }
  return bordered;
}

Bitmap Bitmap::Column(int x) const {
  Bitmap column(1, height);
  for (int y = 0; y < height; ++y) column.At(0, y) = At(x, y);
  return column;
}

void Bitmap::MakeGreyscale() {
  for (Pixel& pixel : pixels) {
    const auto luma = static_cast<uint8_t>((pixel.r * 30 + pixel.g * 59 + pixel.b * 11) / 100);
    pixel = {luma, luma, luma, pixel.a};
  }
}

Rect Bitmap::OpaqueCore() const {
  const int centreX = width / 2;
  const auto isOpaque = [&](int x, int y) { return At(x, y).a == UINT8_MAX; };
  // The opaque run of a row through the centre column, or none.
  const auto runOf = [&](int y) -> std::optional<std::pair<int, int>> {
    if (!isOpaque(centreX, y)) return std::nullopt;
    // Most rows of a backdrop are opaque throughout, which a loop without early exits finds fastest.
    uint8_t least = UINT8_MAX;
    for (const Pixel& pixel : std::span(&At(0, y), width)) least = std::min(least, pixel.a);
    if (least == UINT8_MAX) return std::pair(0, width);
    int left = centreX;
    int right = centreX + 1;
    while (left > 0 && isOpaque(left - 1, y)) --left;
    while (right < width && isOpaque(right, y)) ++right;
    return std::pair(left, right);
  };
  if (IsEmpty()) return {};
  int top = height / 2;
  int bottom = top + 1;
  std::optional<std::pair<int, int>> run = runOf(top);
  if (!run) return {};
  auto [left, right] = *run;
  Rect best{Vec2(left, top), Vec2(right, bottom)};
  std::optional<std::pair<int, int>> above = top > 0 ? runOf(top - 1) : std::nullopt;
  std::optional<std::pair<int, int>> below = bottom < height ? runOf(bottom) : std::nullopt;
  const auto widthWith = [&](const std::optional<std::pair<int, int>>& row) {
    return row ? std::min(right, row->second) - std::max(left, row->first) : -1;
  };
  while (above || below) {
    const bool goesUp = widthWith(above) >= widthWith(below);
    const std::pair<int, int> row = goesUp ? *above : *below;
    left = std::max(left, row.first);
    right = std::min(right, row.second);
    if (goesUp) {
      --top;
      above = top > 0 ? runOf(top - 1) : std::nullopt;
    } else {
      ++bottom;
      below = bottom < height ? runOf(bottom) : std::nullopt;
    }
    if ((right - left) * (bottom - top) > static_cast<int>(Area(best))) best = {Vec2(left, top), Vec2(right, bottom)};
  }
  return best;
}

void Bitmap::MakeSilhouette() {
  for (Pixel& pixel : pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

}  // namespace pelmora
