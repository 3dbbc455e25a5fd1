#pragma once

#include <cstddef>

namespace pelmora {

// What drawing costs.
struct DrawStats {
  // Of the latest frame.
  int drawCalls = 0;
  int triangles = 0;
  // Those sent to the card: all of them for a frame drawn whole, fewer for one drawn in parts.
  int trianglesDrawn = 0;
  // How many times over the triangles cover the window: the overdraw of a frame drawn whole.
  float coverage = 0;
  // The main thread's processor time for walking the tree, making the batches and uploading new pictures.
  double batchingSeconds = 0;
  // The part of the window drawn anew, from none to all of it.
  float shareDrawn = 0;
  // The areas drawn anew that no opaque quad covers, and so are cleared before they are drawn.
  int areasCleared = 0;
  size_t textureBytes = 0;

  // Since the window opened.
  int framesDrawn = 0;
  int picturesUploaded = 0;
  // Left unshown while the workers made their pictures.
  int framesWithheld = 0;
};

}  // namespace pelmora
