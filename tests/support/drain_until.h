#pragma once

#include <chrono>
#include <thread>

#include "engine/core/main_thread.h"

namespace pelmora {

// Waits in real time for other threads, running what they post. False if the condition never comes true.
template <class Condition>
bool DrainUntil(Condition condition) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    MainThread::Drain();
  }
  return true;
}

}  // namespace pelmora
