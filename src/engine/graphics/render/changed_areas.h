#pragma once

#include <span>
#include <vector>

#include "engine/graphics/render/renderer.h"

namespace pelmora {

// The parts of the window, in whole pixels, that look different in `after` than in `before`: the triangles that either
// has and the other lacks, those that came out of order, and those that show a changed part of a texture. Close
// parts are joined, into a few rectangles at most. None when the two frames look alike.
std::vector<Rect> ChangedAreas(const Mesh& before, const Mesh& after, std::span<const TextureChange> changes);

}  // namespace pelmora
