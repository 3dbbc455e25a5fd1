/*
 * Resamples pictures with a filter that runs down and then across, and derives greys, silhouettes,
 * borders and opaque areas from their pixels. The weights for both axes are worked out once per
 * `Shrinking`; `Add` then blends the kept old rows into one, blends that across, and hands on the
 * finished row. `Shrunk` feeds its own rows through the same path. The opaque search reduces each
 * row to one run and grows a rectangle outwards from the middle row.
 */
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

// Gives 1 at distance 0, and 0 at 1 and from 2 on. Between 1 and 2 it is negative, -0.0625 at 1.5,
// which is how a weighted sum can leave the range of a byte.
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
    // Both pictures are measured from pixel centres. Shrinking 8 to 4 gives a step of 2, so new
    // pixel 0 is centred at 0.5 and takes old pixels 0 to 4, the reach of 4 being cut off at the
    // edge.
    const float centre = (static_cast<float>(i) + 0.5f) * step - 0.5f;
    Taps& taps = all[i];
    taps.first = std::max(0, static_cast<int>(std::ceil(centre - kFilterReach * step)));
    const int last = std::min(oldCount - 1, static_cast<int>(centre + kFilterReach * step));
    float sum = 0;
    for (int j = taps.first; j <= last; ++j) {
      sum += taps.weights.emplace_back(CatmullRom((static_cast<float>(j) - centre) / step));
    }
    // Makes the weights add up to 1 even where the edge has cut some off, so that a flat colour
    // stays as it is.
    for (float& weight : taps.weights) weight /= sum;
  }
  return all;
}

// The filter overshoots, and no channel may exceed the alpha.
Pixel ToPixel(Channels sum) {
  // Alpha is limited first, as it is the ceiling for the rest: a red of 103.7 over an alpha of
  // 100.2 becomes 100.2. Adding a half then turns the truncation to bytes into rounding.
  const Channels most = std::clamp<float>(sum.a, 0, UINT8_MAX);
  const Channels clamped = __builtin_elementwise_min(__builtin_elementwise_max(sum, Channels(0)), most);
  return __builtin_bit_cast(Pixel, __builtin_convertvector(clamped + 0.5f, Bytes));
}

Channels ToChannels(Pixel pixel) { return __builtin_convertvector(__builtin_bit_cast(Bytes, pixel), Channels); }

}  // namespace

// The weights stay as built; the two rows are scratch space that each new row overwrites.
struct Shrinking::Filter {
  std::vector<Taps> across;
  std::vector<Taps> down;
  int oldWidth = 0;
  std::vector<Channels> blendedRow;
  std::vector<Pixel> newRow;
};

Shrinking::Shrinking(int oldWidth, int oldHeight, int newWidth, int newHeight)
    : filter(std::make_unique<Filter>(Filter{.across = MakeTaps(oldWidth, newWidth),
                                             .down = MakeTaps(oldHeight, newHeight),
                                             .oldWidth = oldWidth,
                                             .blendedRow = std::vector<Channels>(oldWidth),
                                             .newRow = std::vector<Pixel>(newWidth)})) {}

// Defined here, where `Filter` is complete, because the unique pointer must be able to delete it.
// A moved-from object has no filter and must not be given rows.
Shrinking::~Shrinking() = default;
Shrinking::Shrinking(Shrinking&&) noexcept = default;
Shrinking& Shrinking::operator=(Shrinking&&) noexcept = default;

// `row` must hold as many pixels as the old width, and is copied, so the caller may reuse its
// buffer. One call may complete no new row or several: from 8 rows to 4, the fifth call completes
// the first, the seventh the second, and the eighth the last two.
void Shrinking::Add(std::span<const Pixel> row, const std::function<void(std::span<const Pixel>)>& take) {
  kept.emplace_back(row.begin(), row.end());
  const std::vector<Taps>& down = filter->down;
  const int lastKept = firstKept + static_cast<int>(kept.size()) - 1;
  for (; nextNew < std::ssize(down) && down[nextNew].first + std::ssize(down[nextNew].weights) - 1 <= lastKept;
       ++nextNew) {
    std::ranges::fill(filter->blendedRow, Channels(0));
    // Taps count rows of the whole old picture, while `kept` starts at `firstKept`.
    int oldRow = down[nextNew].first - firstKept;
    for (const float weight : down[nextNew].weights) {
      const Pixel* old = kept[oldRow++].data();
      for (Channels& sum : filter->blendedRow) sum += ToChannels(*old++) * weight;
    }
    for (size_t x = 0; x < filter->newRow.size(); ++x) {
      Channels sum = 0;
      const Channels* blended = &filter->blendedRow[filter->across[x].first];
      for (const float weight : filter->across[x].weights) sum += *blended++ * weight;
      filter->newRow[x] = ToPixel(sum);
    }
    // The span points into scratch space, so `take` must copy what it wants to keep.
    take(filter->newRow);
  }
  // The first tap never moves back from one new row to the next, so earlier rows can go. Once the
  // last new row is out, nothing is kept.
  const int firstNeeded = nextNew < std::ssize(down) ? down[nextNew].first : lastKept + 1;
  for (; firstKept < firstNeeded && !kept.empty(); ++firstKept) kept.pop_front();
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  Bitmap shrunk(newWidth, newHeight);
  Shrinking shrinking(width, height, newWidth, newHeight);
  // The taps end at the last old row at the latest, so the loop completes exactly `newHeight` rows
  // and fills the bitmap.
  Pixel* next = shrunk.pixels.data();
  for (int y = 0; y < height; ++y) {
    shrinking.Add(std::span(&At(0, y), width),
                  [&next](std::span<const Pixel> row) { next = std::ranges::copy(row, next).out; });
  }
  return shrunk;
}

Bitmap Bitmap::BorderedRows(int first, int count) const {
  Bitmap bordered(width + 2, count);
  for (int y = 0; y < bordered.height; ++y) {
    // Row 0 of the enlarged picture is its upper border, hence the shift by one. With `first` 0
    // and `count` 3, the old rows are 0, 0 and 1. The picture must not be empty.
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
    // The weights add up to 100, so the grey cannot exceed the largest channel, and so not the
    // alpha either.
    const auto luma = static_cast<uint8_t>((pixel.r * 30 + pixel.g * 59 + pixel.b * 11) / 100);
    pixel = {luma, luma, luma, pixel.a};
  }
}

Bitmap::OpaqueRun Bitmap::OpaqueRunOf(std::span<const Pixel> row) {
  const int width = static_cast<int>(row.size());
  const int centreX = width / 2;
  const auto isOpaque = [&row](int x) { return row[x].a == UINT8_MAX; };
  if (row.empty() || !isOpaque(centreX)) return std::nullopt;
  // Most rows of a backdrop are opaque throughout, which a loop without early exits finds fastest.
  uint8_t least = UINT8_MAX;
  for (const Pixel& pixel : row) least = std::min(least, pixel.a);
  if (least == UINT8_MAX) return std::pair(0, width);
  // The run grows from the centre column, so opaque pixels beyond a gap are left out. `right` is
  // one past the last pixel.
  int left = centreX;
  int right = centreX + 1;
  while (left > 0 && isOpaque(left - 1)) --left;
  while (right < width && isOpaque(right)) ++right;
  return std::pair(left, right);
}

Rect Bitmap::OpaqueCore() const {
  if (IsEmpty()) return {};
  return OpaqueCoreOf(width, height, [this](int y) { return OpaqueRunOf(std::span(&At(0, y), width)); });
}

// `runOf` must give runs that contain the centre column. Any two then overlap, so narrowing to a
// further row never leaves the rectangle without width.
Rect Bitmap::OpaqueCoreOf(int width, int height, const std::function<OpaqueRun(int)>& runOf) {
  if (width <= 0 || height <= 0) return {};
  int top = height / 2;
  int bottom = top + 1;
  OpaqueRun run = runOf(top);
  if (!run) return {};
  auto [left, right] = *run;
  Rect best{Vec2(left, top), Vec2(right, bottom)};
  OpaqueRun above = top > 0 ? runOf(top - 1) : std::nullopt;
  OpaqueRun below = bottom < height ? runOf(bottom) : std::nullopt;
  const auto widthWith = [&](const OpaqueRun& row) {
    // A missing row counts as -1, below the width of any real one, so the loop never picks it
    // while the other side has a row.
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
    // Growing on can lose area: 6 by 2 pixels make 12, but a third row that narrows it to 2 makes
    // 6, and the earlier rectangle stays.
    if ((right - left) * (bottom - top) > static_cast<int>(Area(best))) best = {Vec2(left, top), Vec2(right, bottom)};
  }
  return best;
}

void Bitmap::MakeSilhouette() {
  // White multiplied by its alpha is the alpha in each channel.
  for (Pixel& pixel : pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

}  // namespace pelmora
