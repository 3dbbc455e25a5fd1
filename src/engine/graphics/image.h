#pragma once

#include <optional>

#include "engine/graphics/graphic.h"
#include "engine/graphics/sprite.h"

namespace pelmora {

// The direction in which an image fills. The radial ones start at twelve o'clock.
enum class FillMode { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

// Fills its node's rectangle with a sprite or, with none, a plain colour. A sprite with slices keeps its corners.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color tint = kWhite);

  const Sprite& GetSprite() const { return sprite; }
  Image& SetSprite(Sprite value);
  // Sizes the node to the sprite.
  Image& SetNativeSize(float unitsPerPixel = 1);
  // Fits the whole picture inside the rectangle, centred, and ignores its slices.
  Image& SetKeepAspect(bool value = true);
  // Node units to one pixel of the corners. They shrink further by themselves when the rectangle is too small.
  Image& SetSliceScale(float value);
  Image& SetFlip(bool horizontally, bool vertically = false);

  // From 0 to 1. A sliced sprite that fills sideways keeps both its ends.
  float FillAmount() const { return fillAmount; }
  Image& SetFillAmount(float value);
  Image& SetFillMode(FillMode value);

  // Adds its light to what lies beneath.
  bool IsAdditive() const { return isAdditive; }
  Image& SetAdditive(bool value = true);
  Image& SetGreyscale(bool value = true);
  // Multiplies the tint.
  Image& SetGradient(Color top, Color bottom);

  // Where the whole picture lies when drawn in `rect`, before any fill, and whether it is mirrored on either axis.
  Rect PictureRect(const Rect& rect) const;
  Vec2 Flip() const { return flip; }

  // Hides the graphic's own, so that an image's tween can also fill it.
  Tweener<Image> Tween() { return Tweener(*this); }  // NOLINT(bugprone-derived-method-shadowing-base-method)

  void Draw(Painter& painter, const Rect& rect) const override;

 private:
  Sprite sprite;
  float sliceScale = 1;
  float fillAmount = 1;
  FillMode fillMode = FillMode::LeftToRight;
  Color topColor;
  Color bottomColor;
  Vec2 flip{1, 1};
  bool keepsAspect = false;
  bool isAdditive = false;
  bool isGreyscale = false;
};

}  // namespace pelmora
