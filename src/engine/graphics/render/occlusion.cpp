#include "engine/graphics/render/occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace pelmora {
namespace {

// Smaller quads hide too little to be worth looking up.
constexpr float kSmallestSide = 8;
// How far from upright a quad's picture may lie, in window pixels over its size.
constexpr float kTilt = 1e-4f;

// A quad as the painter makes it: a fan of two triangles around its first corner.
std::optional<std::array<Vertex, 4>> QuadAt(const Vertex* v) {
  if (v[3] != v[0] || v[4] != v[2]) return std::nullopt;
  return std::array{v[0], v[1], v[2], v[5]};
}

Rect BoundsOf(const std::array<Vertex, 4>& quad, Vec2 Vertex::* point) {
  Rect bounds{quad[0].*point, quad[0].*point};
  for (const Vertex& corner : quad) {
    bounds.min = {std::min(bounds.min.x, (corner.*point).x), std::min(bounds.min.y, (corner.*point).y)};
    bounds.max = {std::max(bounds.max.x, (corner.*point).x), std::max(bounds.max.y, (corner.*point).y)};
  }
  return bounds;
}

// Every corner of the quad at a corner of its bounds, and no two at the same.
bool IsUpright(const std::array<Vertex, 4>& quad, const Rect& bounds) {
  int corners = 0;
  for (const Vertex& corner : quad) {
    const Vec2 p = corner.position;
    const bool isLeft = p.x == bounds.min.x;
    const bool isTop = p.y == bounds.min.y;
    if (!isLeft && p.x != bounds.max.x) return false;
    if (!isTop && p.y != bounds.max.y) return false;
    corners |= 1 << ((isLeft ? 0 : 1) + (isTop ? 0 : 2));
  }
  // The two triangles share the diagonal from the first corner to the third.
  const auto isAcross = [](Vec2 a, Vec2 b) { return a.x != b.x && a.y != b.y; };
  return corners == 0b1111 && isAcross(quad[0].position, quad[2].position) &&
         isAcross(quad[1].position, quad[3].position);
}

// The whole pixels of the window where the quad shows only an opaque part of its texture, if any.
std::optional<Rect> OpaquePixels(const std::array<Vertex, 4>& quad, const Texture& texture) {
  if (std::ranges::any_of(quad, [](const Vertex& corner) { return corner.color.a != UINT8_MAX; })) return std::nullopt;
  const Rect place = BoundsOf(quad, &Vertex::position);
  if (place.Size().x < kSmallestSide || place.Size().y < kSmallestSide || !IsUpright(quad, place)) return std::nullopt;
  const Rect uv = BoundsOf(quad, &Vertex::uv);
  // From texture coordinates to the window: the quad is upright, so each axis maps to one axis, perhaps turned.
  const Vec2 alongSide = quad[1].position - quad[0].position;
  const Vec2 uvAlongSide = quad[1].uv - quad[0].uv;
  const Vec2 acrossSide = quad[3].position - quad[0].position;
  const Vec2 uvAcrossSide = quad[3].uv - quad[0].uv;
  const auto toWindow = [&](Vec2 point) {
    // The side from the first corner to the second runs along x or y, as does its texture.
    const Vec2 d = point - quad[0].uv;
    const auto share = [](float part, float whole) { return whole == 0 ? 0 : part / whole; };
    const float along =
        std::abs(uvAlongSide.x) > std::abs(uvAlongSide.y) ? share(d.x, uvAlongSide.x) : share(d.y, uvAlongSide.y);
    const float across =
        std::abs(uvAcrossSide.x) > std::abs(uvAcrossSide.y) ? share(d.x, uvAcrossSide.x) : share(d.y, uvAcrossSide.y);
    return quad[0].position + alongSide * along + acrossSide * across;
  };
  // The picture must lie upright on the quad too: each side's texture runs along one texture axis.
  const float tilt = kTilt * std::max(uv.Size().x, uv.Size().y);
  const bool isUpright = (std::abs(uvAlongSide.x) <= tilt || std::abs(uvAlongSide.y) <= tilt) &&
                         (std::abs(uvAcrossSide.x) <= tilt || std::abs(uvAcrossSide.y) <= tilt);
  if (!isUpright) return std::nullopt;
  std::optional<Rect> found;
  texture.VisitOpaquePartsNear(uv, [&](const Rect& part) {
    if (!part.Overlaps(uv)) return false;
    const Rect shown = part.Intersection(uv);
    const Vec2 a = toWindow(shown.min);
    const Vec2 b = toWindow(shown.max);
    const Rect opaque =
        Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}}.Intersection(place);
    // The pixels whose centres lie inside.
    const Rect pixels{{std::floor(opaque.min.x - 0.5f) + 1, std::floor(opaque.min.y - 0.5f) + 1},
                      {std::ceil(opaque.max.x - 0.5f), std::ceil(opaque.max.y - 0.5f)}};
    if (pixels.min.x < pixels.max.x && pixels.min.y < pixels.max.y) found = pixels;
    return found.has_value();
  });
  return found;
}

// So that joining cannot grow without end.
constexpr size_t kMostParts = 256;

}  // namespace

bool Covers(const Rect& outer, const Rect& inner) {
  return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
         outer.max.y >= inner.max.y;
}

std::optional<Rect> OpaquePixelsOfQuad(const Mesh& mesh, size_t triangle, const Texture& texture) {
  if (3 * (triangle + 2) > mesh.vertices.size()) return std::nullopt;
  const std::optional<std::array<Vertex, 4>> quad = QuadAt(&mesh.vertices[3 * triangle]);
  return quad ? OpaquePixels(*quad, texture) : std::nullopt;
}

std::span<const HidingParts::Part> HidingParts::Add(const Part& part) {
  const size_t added = parts.size();
  if (added >= kMostParts) return {};
  parts.push_back(part);
  // Each new part is tried against those before it; the pieces stay, so that a piece may join another way too.
  for (size_t n = added; n < parts.size() && parts.size() < kMostParts; ++n) {
    for (size_t k = 0; k < added && parts.size() < kMostParts; ++k) {
      const Rect a = parts[n].pixels;
      const Rect b = parts[k].pixels;
      const bool isBesideAcross =
          a.min.y == b.min.y && a.max.y == b.max.y && (a.max.x == b.min.x || b.max.x == a.min.x);
      const bool isBesideDown = a.min.x == b.min.x && a.max.x == b.max.x && (a.max.y == b.min.y || b.max.y == a.min.y);
      if (!isBesideAcross && !isBesideDown) continue;
      const Rect joined = a.Union(b);
      if (std::ranges::any_of(parts, [&](const Part& known) { return known.pixels == joined; })) continue;
      parts.push_back(
          {joined, std::min(parts[n].first, parts[k].first), std::min(parts[n].firstBefore, parts[k].firstBefore)});
    }
  }
  return std::span(parts).subspan(added);
}

std::vector<std::optional<size_t>> FirstShownTriangles(const Mesh& mesh, std::span<const Rect> areas) {
  std::vector<std::optional<size_t>> first(areas.size());
  size_t unresolved = areas.size();
  HidingParts hiding;
  size_t end = mesh.vertices.size() / 3;
  for (auto batch = mesh.batches.rbegin(); batch != mesh.batches.rend() && unresolved > 0; ++batch) {
    const size_t begin = end - static_cast<size_t>(batch->vertexCount) / 3;
    for (size_t triangle = end; triangle >= begin + 2 && unresolved > 0; --triangle) {
      const size_t quadStart = triangle - 2;
      const std::optional<std::array<Vertex, 4>> quad = QuadAt(&mesh.vertices[3 * quadStart]);
      if (!quad) continue;
      const Rect place = BoundsOf(*quad, &Vertex::position);
      bool reachesAny = false;
      for (size_t a = 0; a < areas.size(); ++a) reachesAny |= !first[a] && place.Overlaps(areas[a]);
      if (!reachesAny) continue;
      const std::optional<Rect> opaque = OpaquePixels(*quad, *batch->texture);
      if (!opaque) continue;
      for (const HidingParts::Part& part : hiding.Add({*opaque, quadStart})) {
        for (size_t a = 0; a < areas.size(); ++a) {
          if (first[a] || !Covers(part.pixels, areas[a])) continue;
          // Those found later begin no later, so the first to cover an area is the one drawn last.
          first[a] = part.first;
          --unresolved;
        }
      }
    }
    end = begin;
  }
  return first;
}

}  // namespace pelmora
