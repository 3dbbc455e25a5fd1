#pragma once

#include <chrono>
#include <thread>

namespace pelmora {

// How long a test waits in real time for what is bound to come. It is no measure: it only ends a case that is
// broken, and lies far beyond what the slowest machine, loaded with other work, takes for any wait of the suite.
inline constexpr std::chrono::seconds kPatience{120};

// Runs `step` until the condition holds, with a moment's rest between steps for the other threads and processes;
// false if it still does not hold after `patience`.
template <class Step, class Condition>
bool WaitInRealTime(Step step, Condition condition, std::chrono::seconds patience = kPatience) {
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace pelmora
