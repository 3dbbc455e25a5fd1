/*
 * Derives UTC from the moment the device booted plus the time since then, so that setting the
 * device's clock later does not shift it. `Open` replaces the computed boot moment with the stored
 * one if the device has not restarted in between. After `Simulate`, readings come from the
 * simulated ticks instead.
 */
#include "engine/time/clock.h"

#include <atomic>
#include <ctime>

#include "engine/core/main_thread.h"
#include "engine/core/text.h"
#include "engine/data/record.h"
#include "engine/storage/files.h"

namespace pelmora {
namespace {

struct Tie {
  std::string bootId;
  DateTime bootTime;

  PELMORA_RECORD(bootId, bootTime)
};

std::atomic<bool> isSimulated = false;
std::atomic<int64_t> simulatedUtcTicks = 0;
std::atomic<int64_t> deviceAheadTicks = 0;

TimeSpan Read(clockid_t clock) {
  constexpr int64_t kNanosecondsPerTick = 100;
  std::timespec time{};
  clock_gettime(clock, &time);
  return TimeSpan(time.tv_sec * TimeSpan::kTicksPerSecond + time.tv_nsec / kNanosecondsPerTick);
}

DateTime DeviceUtc() { return DateTime::FromUnixSeconds(0) + Read(CLOCK_REALTIME); }

std::atomic<int64_t>& BootUtcTicks() {
  // Worked out at the first call only: a device clock at 10:00 UTC, two hours after the boot,
  // gives 08:00.
  static std::atomic<int64_t> ticks = (DeviceUtc() - Read(CLOCK_BOOTTIME)).Ticks();
  return ticks;
}

}  // namespace

DateTime Clock::Now() { return UtcNow().ToLocal(); }

DateTime Clock::UtcNow() {
  if (isSimulated) return DateTime::FromTicks(simulatedUtcTicks, DateTimeKind::Utc);
  return DateTime::FromTicks(BootUtcTicks(), DateTimeKind::Utc) + Read(CLOCK_BOOTTIME);
}

DateTime Clock::DeviceNow() { return isSimulated ? Now() + TimeSpan(deviceAheadTicks) : DeviceUtc().ToLocal(); }

void Clock::Open(const std::filesystem::path& dataFolder) {
  const std::string bootId = Trim(Files::Read("/proc/sys/kernel/random/boot_id").value_or(""));
  if (bootId.empty()) return;
  const std::filesystem::path file = dataFolder / "clock.json";
  const Tie kept = FromJsonText<Tie>(Files::Read(file).value_or("")).value_or(Tie());
  // A stored boot time fits only the boot it was measured in, and the boot id changes with each
  // restart.
  if (kept.bootId == bootId && kept.bootTime != DateTime()) {
    BootUtcTicks() = kept.bootTime.Ticks();
  } else {
    // The tie is for later runs, and the flush to the disk that a write waits for can take longer than the window
    // takes to open: it goes on beside the start.
    Workers::RunAlone([file, tie = ToJsonText(Tie{bootId, DateTime::FromTicks(BootUtcTicks(), DateTimeKind::Utc)})] {
      Files::Write(file, tie);
    });
  }
}

void Clock::Simulate(DateTime now) {
  simulatedUtcTicks = now.ToUtc().Ticks();
  // The flag is set last, so that a thread which sees it also sees the new ticks.
  isSimulated = true;
}

// Moves add up: an hour forward, then 20 minutes back, leaves the device 40 minutes ahead.
void Clock::MoveDevice(TimeSpan by) { deviceAheadTicks += by.Ticks(); }

void Clock::Advance(double seconds) {
  if (isSimulated) simulatedUtcTicks += TimeSpan::FromSeconds(seconds).Ticks();
}

}  // namespace pelmora
