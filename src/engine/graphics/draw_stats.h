#pragma once

#include <cstddef>

namespace pelmora {

// What drawing costs.
struct DrawStats {
  // Of the latest frame.
  int drawCalls = 0;
  int triangles = 0;
  // The main thread's processor time for walking the tree, making the batches and uploading new pictures.
  double batchingSeconds = 0;
  size_t textureBytes = 0;

  // Since the window opened.
  int framesDrawn = 0;
  int picturesUploaded = 0;
};

}  // namespace pelmora
