#pragma once

#include "engine/core/main_thread.h"
#include "support/patience.h"

namespace pelmora {

// Waits in real time for other threads, running what they post. False if the condition never comes true.
template <class Condition>
bool DrainUntil(Condition condition) {
  return WaitInRealTime(&MainThread::Drain, condition);
}

}  // namespace pelmora
