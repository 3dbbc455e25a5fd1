/*
 * Paints a sprite or a plain colour into a rectangle in one of three ways: as a pie for the radial
 * fills, as one patch, or as nine patches for a sliced sprite. Draw first settles the whole
 * picture's rectangle, the filled part of it, the brush and the look, and the helpers then only
 * paint. The setters return the image, so that calls can be chained.
 */
#include "engine/graphics/image.h"

#include <array>

#include "engine/graphics/painter.h"

namespace pelmora {
namespace {

bool IsRadial(FillMode mode) { return mode == FillMode::Clockwise || mode == FillMode::CounterClockwise; }

// Takes the unfilled share off the far end: a rectangle 200 wide at 0.25 loses 150. The radial
// modes match no case and get the rectangle back whole.
Rect FilledPart(Rect rect, FillMode mode, float amount) {
  const Vec2 unfilled = rect.Size() * (1 - amount);
  if (mode == FillMode::LeftToRight) rect.max.x -= unfilled.x;
  if (mode == FillMode::RightToLeft) rect.min.x += unfilled.x;
  if (mode == FillMode::BottomToTop) rect.max.y -= unfilled.y;
  if (mode == FillMode::TopToBottom) rect.min.y += unfilled.y;
  return rect;
}

// The smaller ratio wins: a shape of 50 by 25 in a square of 100 grows by 2, not 4, to 100 by 50.
// Neither side of the shape may be zero.
Rect FitInside(const Rect& rect, Vec2 shape) {
  return Rect::Around(rect.Centre(), shape * std::min(rect.Size().x / shape.x, rect.Size().y / shape.y));
}

// One triangle for each eighth of the turn, from the centre to the rectangle's edge.
void PaintPie(Painter& painter, const Patch& patch, FillMode mode, float amount, const Brush& brush) {
  constexpr int kEighths = 8;
  const Vec2 centre = patch.rect.Centre();
  // Dividing by the longer component pushes the ray out to a square, which half the size then
  // stretches to the rectangle. Clockwise, 0 turns is the middle of the top edge and 0.125 the
  // upper right corner.
  const auto edgeAt = [&](float turns) {
    const Vec2 ray = Direction(90 + (mode == FillMode::Clockwise ? -360 : 360) * turns);
    return centre + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * (patch.rect.Size() / 2);
  };
  for (int eighth = 0; eighth < kEighths; ++eighth) {
    const float from = static_cast<float>(eighth) / kEighths;
    // An amount of 0.3 gives two full eighths and a third from 0.25 to 0.3; beyond that `from`
    // passes `to` and nothing is painted.
    const float to = std::min(amount, from + 1.0f / kEighths);
    if (from < to) painter.Paint(patch, std::array{centre, edgeAt(from), edgeAt(to)}, brush);
  }
}

// The four lines that bound the three slices along one axis: on the rectangle, and as fractions of the picture.
struct SliceLines {
  // From 0 to 100, with borders of 10 in 40 pixels and a scale of 2, the lines stand at 0, 20, 80
  // and 100, and at 0, 0.25, 0.75 and 1 of the picture.
  SliceLines(float min, float max, float lowBorder, float highBorder, float pixels, float scale)
      : at{min, min + lowBorder * scale, max - highBorder * scale, max},
        part{0, lowBorder / pixels, 1 - highBorder / pixels, 1} {}

  std::array<float, 4> at;
  std::array<float, 4> part;
};

float ScaleThatFits(float scale, float borders, float room) { return borders * scale > room ? room / borders : scale; }

void PaintSlices(Painter& painter, const Region& region, const SliceLines& x, const SliceLines& y, const Rect& cut,
                 const Brush& brush) {
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const Patch patch{region,
                        {{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}},
                        {{x.part[column], y.part[row]}, {x.part[column + 1], y.part[row + 1]}}};
      // A border of 0 makes a patch with no width or height, which the cut drops before anything
      // is divided by its size.
      painter.Paint(patch, cut, brush);
    }
  }
}

}  // namespace

Image::Image(Sprite sprite, Color tint) : sprite(std::move(sprite)) { SetTint(tint); }

Image& Image::SetSprite(Sprite value) {
  sprite = std::move(value);
  return *this;
}

Image& Image::SetNativeSize(float unitsPerPixel) {
  if (sprite) GetNode().SetSize(sprite.Size() * unitsPerPixel);
  return *this;
}

Image& Image::SetKeepAspect(bool value) {
  keepsAspect = value;
  return *this;
}

Image& Image::SetSliceScale(float value) {
  sliceScale = value;
  return *this;
}

Image& Image::SetFlip(bool horizontally, bool vertically) {
  flip = {horizontally ? -1 : 1, vertically ? -1 : 1};
  return *this;
}

Image& Image::SetFillAmount(float value) {
  // Put this way round, the test turns NaN into 0 as well.
  fillAmount = value > 0 ? Clamp01(value) : 0;
  return *this;
}

Image& Image::SetFillMode(FillMode value) {
  fillMode = value;
  return *this;
}

Image& Image::SetAdditive(bool value) {
  isAdditive = value;
  return *this;
}

Image& Image::SetGreyscale(bool value) {
  isGreyscale = value;
  return *this;
}

Image& Image::SetGradient(Color top, Color bottom) {
  topColor = top;
  bottomColor = bottom;
  return *this;
}

Rect Image::PictureRect(const Rect& rect) const {
  return sprite && keepsAspect ? FitInside(rect, sprite.Size()) : rect;
}

void Image::Draw(Painter& painter, const Rect& rect) const {
  if (fillAmount == 0 || rect.Size().x <= 0 || rect.Size().y <= 0 || !painter.IsVisible(rect)) return;
  const Vec2 pixels = sprite.Size();
  if (sprite && pixels == Vec2()) return;
  // The shift keeps the centre in place: with the centre at 30, a flip takes x to 60 - x. The fill
  // is mirrored along with the picture.
  if (flip != Vec2(1, 1)) painter.SetTransform(Affine::Of(rect.Centre() - rect.Centre() * flip, 0, flip));

  const Rect whole = PictureRect(rect);
  const Rect filled = FilledPart(whole, fillMode, fillAmount);
  // The gradient spans the whole picture, so its colours stay put while the fill moves.
  const Brush brush{topColor, bottomColor, whole.max.y, whole.min.y, isAdditive};
  const SpriteLook look = isGreyscale ? SpriteLook::Greyscale : SpriteLook::Plain;

  if (IsRadial(fillMode)) {
    PaintPie(painter, {painter.RegionOf(sprite, whole.Size(), look), whole}, fillMode, fillAmount, brush);
  } else if (keepsAspect || !sprite.IsSliced()) {
    painter.Paint({painter.RegionOf(sprite, whole.Size(), look), whole}, filled, brush);
  } else {
    const auto [left, top, right, bottom] = sprite.Slices();
    const float scale =
        ScaleThatFits(ScaleThatFits(sliceScale, left + right, whole.Size().x), top + bottom, whole.Size().y);
    // A bar that is nearly empty squeezes its two ends together.
    const SliceLines x(filled.min.x, filled.max.x, left, right, pixels.x,
                       ScaleThatFits(scale, left + right, filled.Size().x));
    // The height stays whole and the cut trims it, whereas the columns are laid out within the
    // filled width. Borders of 10 and 10 at a scale of 1 shrink to 6 each when 12 is filled.
    const SliceLines y(whole.min.y, whole.max.y, bottom, top, pixels.y, scale);
    PaintSlices(painter, painter.RegionOf(sprite, scale, look), x, y, filled, brush);
  }
}

}  // namespace pelmora
