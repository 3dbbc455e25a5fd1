#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/render/sprite_cache.h"
#include "engine/graphics/text/fonts.h"

namespace pelmora {

// The colour of what is painted, which may change from one height to another.
struct Brush {
  Color top;
  Color bottom = top;
  float topY = 1;
  float bottomY = 0;
  bool isAdditive = false;
};

// A part of a picture, given in fractions from its lower left corner, laid over a rectangle.
struct Patch {
  const Region& region;
  Rect rect;
  Rect part{{0, 0}, {1, 1}};
};

// Turns the graphics of the world into batches of triangles. It clips them itself, so that a mask breaks no batch.
class Painter {
 public:
  // A glyph takes tens of microseconds to render: text that changes size renders those of its new size a few a frame.
  static constexpr int kGlyphsPerFrame = 4;

  explicit Painter(Renderer& renderer) : atlas(renderer), sprites(atlas) {}

  // In an exact frame everything is rendered for the size it has now, whatever that costs. False for a frame whose
  // pictures are still being made, which must not be shown.
  bool PaintWorld(Mesh& into, bool isExact);
  const Atlas& GetAtlas() const { return atlas; }
  // The parts of textures filled since the last call.
  std::vector<TextureChange> TakeTextureChanges() { return atlas.TakeChanges(); }

  // The rest is for `Graphic::Draw`, whose coordinates are the node's until it sets a transform within them.
  void SetTransform(const Affine& toNode) { toWindow = nodeToWindow * toNode; }
  // Moves what follows by less than a pixel, so that the origin lies on a pixel's corner.
  void SnapToPixels();
  bool IsVisible(const Rect& rect) const { return toWindow.Map(rect).Overlaps(clip); }
  bool IsExact() const { return isExactFrame; }
  float Opacity() const { return tint.a; }
  float PixelsPerUnit() const;
  // The same, once a popup that is growing has reached its full size.
  float RestingPixelsPerUnit() const { return PixelsPerUnit() * growthToCome; }

  // Plain white for the empty sprite. `unitsPerPixel` says how large the sprite will be drawn.
  const Region& RegionOf(const Sprite& sprite, float unitsPerPixel = 1, SpriteLook look = SpriteLook::Plain);
  // The sprite as it fills a rectangle of that size.
  const Region& RegionOf(const Sprite& sprite, Vec2 size, SpriteLook look = SpriteLook::Plain);
  const Region& RegionOf(const GlyphImage& glyph);
  // The same, or none while the glyph is yet to be rendered and the frame has rendered its share of glyphs already.
  const Region* RegionWithinAllowance(const GlyphImage& glyph);

  void Paint(const Patch& patch, const Brush& brush) { Paint(patch, patch.rect, brush); }
  // Only what lies within `cut`.
  void Paint(const Patch& patch, const Rect& cut, const Brush& brush);
  // Only a convex shape that lies within the patch.
  void Paint(const Patch& patch, std::span<const Vec2> shape, const Brush& brush);

 private:
  void Begin(const DrawItem& item, const Affine& worldToWindow);
  Pixel ColorAt(float y, const Brush& brush) const;
  void ClipCorners();

  Atlas atlas;
  SpriteCache sprites;
  Mesh* mesh = nullptr;
  bool isExactFrame = false;

  // Of the graphic being drawn.
  Affine nodeToWindow;
  Affine toWindow;
  Rect clip;
  Color tint;
  float growthToCome = 1;
  // In this frame.
  int glyphsRendered = 0;

  std::vector<Vertex> corners;
  std::vector<Vertex> clippedCorners;
};

}  // namespace pelmora
