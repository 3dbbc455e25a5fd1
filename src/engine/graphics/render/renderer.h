#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

namespace pelmora {

// Pixels on the graphics card.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual void Upload(int left, int top, const Bitmap& bitmap) = 0;

  // Parts in texture coordinates where whatever is drawn shows only opaque texels, however it is filtered, so that it
  // hides what lies beneath. Whoever fills a part forgets what was known of it.
  void MarkOpaque(const Rect& uv) {
    opaqueParts.push_back(uv);
    Index(opaqueParts.size() - 1);
  }
  void ForgetOpaque(const Rect& uv) {
    if (std::erase_if(opaqueParts, [&](const Rect& part) { return part.Overlaps(uv); }) == 0) return;
    for (std::vector<size_t>& cell : cells) cell.clear();
    for (size_t i = 0; i < opaqueParts.size(); ++i) Index(i);
  }
  std::span<const Rect> OpaqueParts() const { return opaqueParts; }
  // Shows `visit` the parts that may overlap `uv`, in the order in which they were marked, until it answers true. A
  // shared page holds hundreds, and a frame looks up hundreds of quads twice.
  template <typename Visit>
  void VisitOpaquePartsNear(const Rect& uv, Visit&& visit) const {
    const auto [left, right] = CellsAlong(uv.min.x, uv.max.x);
    const auto [top, bottom] = CellsAlong(uv.min.y, uv.max.y);
    near.clear();
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x)
        near.insert(near.end(), cells[y * kCells + x].begin(), cells[y * kCells + x].end());
    }
    if (left != right || top != bottom) {
      std::ranges::sort(near);
      near.erase(std::ranges::unique(near).begin(), near.end());
    }
    for (const size_t i : near) {
      if (visit(opaqueParts[i])) return;
    }
  }

 private:
  // Parts are found through a grid over the texture, each listed in every cell that it reaches.
  static constexpr int kCells = 16;

  static std::pair<int, int> CellsAlong(float min, float max) {
    const auto cell = [](float at) {
      const float scaled = std::floor(at * kCells);
      return scaled >= kCells - 1 ? kCells - 1 : scaled > 0 ? static_cast<int>(scaled) : 0;
    };
    return {cell(min), cell(max)};
  }

  void Index(size_t part) {
    const auto [left, right] = CellsAlong(opaqueParts[part].min.x, opaqueParts[part].max.x);
    const auto [top, bottom] = CellsAlong(opaqueParts[part].min.y, opaqueParts[part].max.y);
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) cells[y * kCells + x].push_back(part);
    }
  }

  std::vector<Rect> opaqueParts;
  std::array<std::vector<size_t>, static_cast<size_t>(kCells* kCells)> cells;
  // Kept between look-ups, which come from the main thread only.
  mutable std::vector<size_t> near;
};

// A part of a texture that was filled anew, in fractions of its size with y down, as texture coordinates are. A new
// texture counts whole, since it may lie where an old one did.
struct TextureChange {
  const Texture* texture = nullptr;
  Rect uv;
};

struct Vertex {
  // In window pixels.
  Vec2 position;
  Pixel color;
  Vec2 uv;

  bool operator==(const Vertex&) const = default;
};

// All the triangles of a frame, in runs that share a texture.
struct Mesh {
  struct Batch {
    const Texture* texture = nullptr;
    int vertexCount = 0;

    bool operator==(const Batch&) const = default;
  };

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;

  bool operator==(const Mesh&) const = default;
};

// What the engine needs of a graphics card.
class Renderer {
 public:
  // Draws into the SDL window of that id; none if it cannot.
  static std::unique_ptr<Renderer> ForSdlWindow(uint32_t windowId, bool waitsForDisplay);
  virtual ~Renderer() = default;

  // In pixels.
  virtual Vec2 OutputSize() const = 0;
  virtual std::unique_ptr<Texture> MakeTexture(int width, int height) = 0;
  // Replaces the picture.
  virtual void Draw(const Mesh& mesh) = 0;
  // Replaces only these parts of the picture, given in whole pixels, and leaves the rest as it was. In each area, the
  // triangles before its first shown one lie under opaque ones and are left out; an area with none, which no opaque
  // quad covers, is cleared first. Gives how many triangles it drew.
  virtual int Redraw(const Mesh& mesh, std::span<const Rect> areas,
                     std::span<const std::optional<size_t>> firstShown) = 0;
  // Whether the picture is still there after `Present`, so that the next one may be drawn in parts over it. Some
  // graphics cards leave it undefined. Trying shows the mesh twice, with a speck of colour in a corner, so a frame
  // drawn whole must follow.
  virtual bool TryKeepingPicture(const Mesh& shown) = 0;
  virtual Bitmap ReadPixels() = 0;
  virtual void Present() = 0;
};

}  // namespace pelmora
