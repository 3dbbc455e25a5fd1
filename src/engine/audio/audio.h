#pragma once

#include <string>

#include "engine/core/signal.h"

namespace pelmora {

// The game's sound as a whole. Without `Open`, or with no sound device, every `AudioSource` behaves just the same
// in silence.
class Audio {
 public:
  // Returns at once: the device is opened in the background.
  static void Open();
  // The frame loop calls this with real time.
  static void Update(double seconds);
  static void Close();

  // Holds every sound where it is, as while the game is in the background.
  static void SetSuspended(bool suspended);

  // The name and volume of each clip as it starts; the volume is 0 if its source is muted.
  static Signal<const std::string&, float>& Played();
};

}  // namespace pelmora
