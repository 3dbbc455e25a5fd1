// A routine does nothing until someone starts it, so dropping one does not build.
#include "engine/time/routine.h"

namespace pelmora {
namespace {

Routine Wait() { co_await Seconds(1); }

[[maybe_unused]] Routine Start() {
#ifdef PELMORA_MISUSE
  Wait();
#endif
  return Wait();
}

}  // namespace
}  // namespace pelmora
