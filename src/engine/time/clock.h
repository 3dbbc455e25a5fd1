#pragma once

#include <filesystem>

#include "engine/time/date_time.h"

namespace pelmora {

// The date and time, deaf to changes of the device's clock: wall time is tied to the boot clock once, and the tie is
// kept across runs until the device restarts. Reading it is safe on any thread.
class Clock {
 public:
  static DateTime Now();
  static DateTime UtcNow();
  // What the device's own clock shows, for comparing with file times and the like.
  static DateTime DeviceNow();

  // Takes up the tie kept in the data folder, or keeps a new one there.
  static void Open(const std::filesystem::path& dataFolder);

  // Sets all three clocks, to local time unless the date is UTC. From then on only `Advance` moves them, and
  // `MoveDevice` moves the device's apart from the others.
  static void Simulate(DateTime now);
  // Moves the simulated device clock this much further ahead of the game's (behind, if negative), as a player who
  // changes it would. The game's clock does not follow.
  static void MoveDevice(TimeSpan by);
  // The frame loop calls this; the real clock ignores it.
  static void Advance(double seconds);
};

}  // namespace pelmora
