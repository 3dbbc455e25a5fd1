#pragma once

#include <span>
#include <vector>

#include "engine/graphics/render/renderer.h"

namespace pelmora {

// The parts of the window, in whole pixels, that look different in `after` than in `before`: the triangles that either
// has and the other lacks, those that came out of order, and those that show a changed part of a texture. Parts are
// joined where that costs few more pixels, into two dozen rectangles at most, which may overlap. None when the two
// frames look alike.
std::vector<Rect> ChangedAreas(const Mesh& before, const Mesh& after, std::span<const TextureChange> changes);

}  // namespace pelmora
