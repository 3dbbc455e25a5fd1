#pragma once

#include <cstddef>

namespace pelmora {

// What drawing costs.
struct DrawStats {
  // Of the latest frame.
  int drawCalls = 0;
  int triangles = 0;
  // Walking the tree and making the batches, without the graphics card's share.
  double batchingSeconds = 0;
  size_t textureBytes = 0;

  // Since the window opened.
  int framesDrawn = 0;
  int picturesUploaded = 0;
};

}  // namespace pelmora
