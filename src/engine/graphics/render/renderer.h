#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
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
  void MarkOpaque(const Rect& uv) { opaqueParts.push_back(uv); }
  void ForgetOpaque(const Rect& uv) {
    std::erase_if(opaqueParts, [&](const Rect& part) { return part.Overlaps(uv); });
  }
  std::span<const Rect> OpaqueParts() const { return opaqueParts; }

 private:
  std::vector<Rect> opaqueParts;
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
  // triangles before its first shown one lie under opaque ones and are left out. Gives how many triangles it drew.
  virtual int Redraw(const Mesh& mesh, std::span<const Rect> areas, std::span<const size_t> firstShown) = 0;
  // Whether the picture is still there after `Present`, so that the next one may be drawn in parts over it. Some
  // graphics cards leave it undefined. Trying shows the mesh twice, with a speck of colour in a corner, so a frame
  // drawn whole must follow.
  virtual bool TryKeepingPicture(const Mesh& shown) = 0;
  virtual Bitmap ReadPixels() = 0;
  virtual void Present() = 0;
};

}  // namespace pelmora
