/*
 * Measures a running count from the threshold before the current step, so that a bar and its label
 * show progress within that step alone.
 */
#include "events/challenges/step_progress.h"

#include <algorithm>
#include <cstdlib>

namespace pelmora {

StepProgress StepProgress::Of(int count, int step, std::span<const int> thresholds) {
  if (thresholds.empty()) return {};
  if (count <= 0) return {count, thresholds.front()};

  const int last = static_cast<int>(thresholds.size()) - 1;
  const int goal = thresholds[std::clamp(step, 0, last)];
  const int start = thresholds[std::clamp(step - 1, 0, last)];
  // With thresholds 5, 15 and 30, a count of 8 at step 1 gives 3/10. At step 0 both indices clamp
  // to 0, so the first threshold itself is what is needed.
  return {step > 0 ? std::abs(count - start) : count, goal == start ? start : std::abs(goal - start)};
}

float StepProgress::Fill() const {
  return needed == 0 ? 0 : std::clamp(static_cast<float>(done) / static_cast<float>(needed), 0.0f, 1.0f);
}

std::string StepProgress::Text() const { return std::to_string(done) + "/" + std::to_string(needed); }

}  // namespace pelmora
