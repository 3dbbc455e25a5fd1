#pragma once

namespace pelmora {

// What the libraries beneath the engine read from the environment. Their threads read it at any time, and writing it
// while they do can crash the process, so it is set once, first thing in `main`, and never written again.
class Environment {
 public:
  // Quiets the sound library where there is no sound device, and asks the software rasteriser for few threads, unless
  // the player chose otherwise. Call it before anything starts a thread.
  static void PrepareForLibraries();
};

}  // namespace pelmora
