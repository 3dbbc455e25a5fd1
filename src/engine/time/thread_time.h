#pragma once

#include <ctime>

namespace pelmora {

// The processor time that this thread has used: a measure of work that holds on a busy machine too.
inline double ThreadSeconds() {
  constexpr double kNanosecond = 1e-9;
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * kNanosecond;
}

}  // namespace pelmora
