#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/render/renderer.h"

namespace pelmora {

// The whole pixels of the window where the quad that begins at this triangle shows only opaque texels, and so replaces
// whatever lies beneath; none if the triangle does not begin an upright quad with an opaque part. A quad is two
// triangles around its first corner, as the painter makes it.
std::optional<Rect> OpaquePixelsOfQuad(const Mesh& mesh, size_t triangle, const Texture& texture);

// The opaque parts of a frame's quads, added from the last drawn back, each with the first triangle of the quads that
// make it up in the frame and, if it has one, in the frame before. The pieces of a sliced picture are also joined where
// they meet along a whole side, so that what lies across two of them is hidden too.
class HidingParts {
 public:
  struct Part {
    Rect pixels;
    size_t first = 0;
    size_t firstBefore = 0;
  };

  // Gives the parts that it adds: the quad's own and those joined with it.
  std::span<const Part> Add(const Part& part);
  std::span<const Part> All() const { return parts; }

 private:
  std::vector<Part> parts;
};

// For each area, in whole pixels, the first triangle of the mesh that can show in it: the first of the last opaque
// quads that cover the area whole, even where that is the first of all; none where no opaque quad covers it, so that
// what shows there is drawn over a cleared area.
std::vector<std::optional<size_t>> FirstShownTriangles(const Mesh& mesh, std::span<const Rect> areas);

bool Covers(const Rect& outer, const Rect& inner);

}  // namespace pelmora
