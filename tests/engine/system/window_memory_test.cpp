#include <malloc.h>

#include "support/game_test.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELMORA_ADDRESS_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PELMORA_ADDRESS_SANITIZER)
#include <sanitizer/allocator_interface.h>
#define PELMORA_COUNTS_ALLOCATIONS
#endif

namespace pelmora {
namespace {

// What the process has allocated and not yet freed, the graphics library's allocations included. The address
// sanitizer holds freed memory back for a while, so the resident size would not tell.
double AllocatedMiB() {
  constexpr double kBytesPerMiB = 1024.0 * 1024.0;
#ifdef PELMORA_COUNTS_ALLOCATIONS
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / kBytesPerMiB;
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMiB;
#endif
}

class WindowMemory : public GameTest {
 protected:
  WindowMemory() : GameTest([](drive::PlayerOptions& options) { options.drawsAsShown = true; }) {}
};

// A window that no display shows, as the driver's, held some 50 MiB more while it drew a level, up to 70 at times, and
// its process grew by hundreds of MiB over a few levels.
TEST_F(WindowMemory, StaysFlatWhileAWindowThatNobodySeesDrawsALevel) {
  constexpr double kMostGainedMiB = 4;
  constexpr int kSeconds = 20;
  Play(
      "config sugget_buyer_config {}\npref CURRENT_LEVEL int 2\nstart\nuntil scene HomeScene\nlevel 24\n"
      "until state Playing\nwait 3");
  const double settledMiB = AllocatedMiB();
  double mostMiB = settledMiB;
  for (int second = 0; second < kSeconds; ++second) {
    Pass(1);
    mostMiB = std::max(mostMiB, AllocatedMiB());
  }
  EXPECT_LT(mostMiB - settledMiB, kMostGainedMiB);
}

}  // namespace
}  // namespace pelmora
