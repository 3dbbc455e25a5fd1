#pragma once

#include <span>
#include <string>

namespace pelmora {

// How far the player has come within one step of a challenge.
struct StepProgress {
  // `thresholds` are running totals, and `step` is the next one to reach.
  static StepProgress Of(int count, int step, std::span<const int> thresholds);

  // From 0 to 1; 0 when nothing is needed.
  float Fill() const;
  // "3/10"
  std::string Text() const;
  // A count that stands exactly on a threshold shows as a full bar.
  StepProgress FullWhenZero() const { return {done == 0 ? needed : done, needed}; }

  bool operator==(const StepProgress&) const = default;

  int done = 0;
  int needed = 0;
};

}  // namespace pelmora
