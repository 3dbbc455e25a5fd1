/*
 * Turns the sorted draw list into triangles in window pixels, batched by texture. For each item,
 * Begin sets the transform, the clip and the tint, and the graphic's Draw then works under them:
 * it asks RegionOf for a picture's place in the atlas and passes shapes to Paint, which clips them
 * and appends vertices to the mesh. That state belongs to one item, so whatever a graphic does to
 * the transform ends with the next Begin. Regions are requested between the BeginFrame and
 * EndFrame calls of the atlas and the sprites.
 */
#include "engine/graphics/painter.h"

#include <array>

#include "engine/graphics/camera.h"

namespace pelmora {
namespace {

// Half a step of a byte, about 0.002: an alpha below it rounds to 0 in ToByte.
constexpr float kFaintest = 0.5f / UINT8_MAX;

Atlas::Key KeyOf(const GlyphImage& glyph) {
  // Outline and shift share one half of the second number. That stays unambiguous only while the
  // shift is below kSteps, as Label keeps it.
  const auto pack = [](uint64_t high, uint32_t low) { return high << 32 | low; };
  return {Atlas::Kind::Glyph, pack(glyph.font, glyph.index),
          pack(glyph.size, glyph.outline * GlyphImage::kSteps + glyph.shift)};
}

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround would be a call for every vertex.
uint8_t ToByte(float channel) { return channel > 0 ? static_cast<uint8_t>(Clamp01(channel) * UINT8_MAX + 0.5f) : 0; }

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  const auto channel = [&](uint8_t Pixel::* which) {
    return ToByte(Lerp(from.color.*which, to.color.*which, t) / UINT8_MAX);
  };
  return {Lerp(from.position, to.position, t),
          {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)},
          Lerp(from.uv, to.uv, t)};
}

// Keeps the part of a convex shape on one side of an upright or level line.
void CutAlong(const std::vector<Vertex>& shape, float Vec2::* axis, float edge, float side, std::vector<Vertex>& kept) {
  // The result needs a vector of its own, since the shape is read to the end.
  kept.clear();
  for (size_t i = 0; i < shape.size(); ++i) {
    const Vertex& from = shape[i];
    const Vertex& to = shape[(i + 1) % shape.size()];
    // A side of 1 keeps what lies above the edge and -1 what lies below it; a point on the edge
    // counts as inside.
    const float fromInside = (from.position.*axis - edge) * side;
    const float toInside = (to.position.*axis - edge) * side;
    if (fromInside >= 0) kept.push_back(from);
    // From 3 inside to 1 outside, the new corner lies at 3 / 4 of the way. A corner right on the
    // edge makes the product 0, so it is not added twice.
    if (fromInside * toInside < 0) kept.push_back(Between(from, to, fromInside / (fromInside - toInside)));
  }
}

}  // namespace

bool Painter::PaintWorld(Mesh& into, bool isExact) {
  mesh = &into;
  mesh->vertices.clear();
  mesh->batches.clear();
  isExactFrame = isExact;
  glyphsRendered = 0;
  atlas.BeginFrame();
  sprites.BeginFrame(isExact);

  const float pixels = Camera::PixelsPerUnit();
  // World y runs up and window y runs down, hence the minus.
  const Affine worldToWindow{{pixels, 0}, {0, -pixels}, Camera::WorldToWindow({})};
  for (const DrawItem& item : DrawList::Collect()) {
    Begin(item, worldToWindow);
    const bool hasRoom = clip.min.x < clip.max.x && clip.min.y < clip.max.y;
    if (hasRoom && tint.a > kFaintest) item.graphic->Draw(*this, item.rect);
  }
  const bool isWhole = sprites.EndFrame();
  atlas.EndFrame(isWhole);
  return isWhole;
}

void Painter::Begin(const DrawItem& item, const Affine& worldToWindow) {
  toWindow = nodeToWindow = worldToWindow * item.toWorld;
  clip = {Screen::Margin(), Screen::Margin() + Screen::Size()};
  if (item.clip) clip = clip.Intersection(worldToWindow.Map(*item.clip));
  // The graphic's own alpha is clamped before the groups' is applied: 1.5 under a group at 0.5
  // gives 0.5, not 0.75.
  tint = item.graphic->Tint().WithAlpha(Clamp01(item.graphic->Alpha()) * item.alpha);
  // Reads the transform set above, so it must come after it. It never falls below 1, even for a
  // node already drawn larger than canvas units.
  growthToCome = std::max(1.0f, Screen::PixelsPerCanvasUnit() / PixelsPerUnit());
}

void Painter::SnapToPixels() { toWindow.origin = {std::round(toWindow.origin.x), std::round(toWindow.origin.y)}; }

// The longer axis decides, so that a picture stretched one way has enough pixels for that way.
float Painter::PixelsPerUnit() const { return std::max(toWindow.xAxis.Length(), toWindow.yAxis.Length()); }

const Region& Painter::RegionOf(const Sprite& sprite, float unitsPerPixel, SpriteLook look) {
  if (sprite) return sprites.Get(sprite, look, PixelsPerUnit() * unitsPerPixel, RestingPixelsPerUnit() * unitsPerPixel);
  const Atlas::Key key{Atlas::Kind::White};
  const Region* const white = atlas.Find(key);
  return white ? *white : atlas.Add(key, Bitmap(1, 1, {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX}));
}

const Region& Painter::RegionOf(const Sprite& sprite, Vec2 size, SpriteLook look) {
  const Vec2 pixels = sprite.Size();
  // The larger ratio, for the same reason: 50 by 50 pixels shown at 100 by 200 count as 4 units to
  // a pixel.
  return RegionOf(sprite, pixels == Vec2() ? 1 : std::max(size.x / pixels.x, size.y / pixels.y), look);
}

const Region& Painter::RegionOf(const GlyphImage& glyph) {
  const Atlas::Key key = KeyOf(glyph);
  if (const Region* region = atlas.Find(key)) return *region;
  // Counts only glyphs that the atlas lacked, whichever way they were asked for;
  // RegionWithinAllowance checks its limit against this.
  ++glyphsRendered;
  // Large glyphs, as a title's, are rendered by the workers alongside the frame's new sprites. Smaller ones are
  // rendered by the workers too, while the frame goes on, and the frame waits for them at its end: a glyph takes tens
  // of microseconds, and the praise over a match brings a dozen.
  constexpr int kLeastPixelsHandedOver = 64 * 64;
  GlyphPlan plan = Fonts::Plan(glyph);
  SpriteJob job(plan.width, plan.height, std::move(plan.render));
  if (plan.width * plan.height >= kLeastPixelsHandedOver) return sprites.MakeLater(key, std::move(job), plan.corner);
  return sprites.MakeBeforeShowing(key, std::move(job), plan.corner);
}

const Region* Painter::RegionWithinAllowance(const GlyphImage& glyph) {
  if (const Region* region = atlas.Find(KeyOf(glyph))) return region;
  // Null means that the frame's allowance is spent. A glyph already in the atlas is returned
  // regardless.
  return glyphsRendered < kGlyphsPerFrame ? &RegionOf(glyph) : nullptr;
}

void Painter::Paint(const Patch& patch, const Rect& cut, const Brush& brush) {
  const auto [min, max] = patch.rect.Intersection(cut);
  if (min.x < max.x && min.y < max.y) Paint(patch, std::array{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}, brush);
}

// The shape must be convex and have at least one point, and the patch's rectangle must have a size
// on both axes, since it is divided by.
void Painter::Paint(const Patch& patch, std::span<const Vec2> shape, const Brush& brush) {
  const Region& region = patch.region;
  if (!region.texture) return;
  const Vec2 partPerUnit = patch.part.Size() * Vec2(1 / patch.rect.Size().x, 1 / patch.rect.Size().y);
  const Pixel firstColor = ColorAt(shape.front().y, brush);
  const bool isEven = brush.top == brush.bottom;
  bool isInside = true;
  corners.clear();
  for (const Vec2 point : shape) {
    const Vec2 fraction = patch.part.min + (point - patch.rect.min) * partPerUnit;
    corners.push_back({toWindow.Map(point), isEven ? firstColor : ColorAt(point.y, brush),
                       region.uv.min + region.uv.Size() * fraction});
    isInside &= clip.Contains(corners.back().position);
  }
  if (!isInside) ClipCorners();

  // A fan around the first corner: a quad becomes 0, 1, 2 and 0, 2, 3. A shape clipped away
  // altogether never enters the loop, so it opens no batch.
  for (size_t i = 2; i < corners.size(); ++i) {
    // Only the last batch may be extended; joining an earlier one would draw the triangle beneath
    // what was painted since.
    if (mesh->batches.empty() || mesh->batches.back().texture != region.texture)
      mesh->batches.push_back({region.texture});
    for (const size_t corner : {size_t{0}, i - 1, i}) mesh->vertices.push_back(corners[corner]);
    mesh->batches.back().vertexCount += 3;
  }
}

// Light that covers nothing adds to what lies beneath.
Pixel Painter::ColorAt(float y, const Brush& brush) const {
  const Color color = tint * Lerp(brush.bottom, brush.top, Clamp01((y - brush.bottomY) / (brush.topY - brush.bottomY)));
  const float alpha = Clamp01(color.a);
  // The colour is multiplied by its alpha here: full red at an alpha of 0.5 is stored as 128 in
  // both red and alpha.
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(brush.isAdditive ? 0 : alpha)};
}

// Each axis cuts the low edge into the spare vector and the high edge back, so the result ends up
// in `corners`. A quad can come out with as many as eight corners.
void Painter::ClipCorners() {
  for (float Vec2::* axis : {&Vec2::x, &Vec2::y}) {
    CutAlong(corners, axis, clip.min.*axis, 1, clippedCorners);
    CutAlong(clippedCorners, axis, clip.max.*axis, -1, corners);
  }
}

}  // namespace pelmora
