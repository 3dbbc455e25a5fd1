/*
 * Runs a background thread that sweeps the resource folder as soon as it starts and again after
 * each interval. A sweep picks out old files and leaves the removal to `ResourceFolder::Delete`.
 */
#include "foundation/static_resources/basic_garbage_collector.h"

#include <sys/stat.h>

#include <condition_variable>

#include "engine/core/log.h"
#include "foundation/static_resources/resource_folder.h"

namespace pelmora {

void BasicGarbageCollector::StartGarbage() {
  // A thread that ended on an error is still joinable, so it takes a `StopGarbage` before a new
  // start.
  if (!gcThread.joinable()) gcThread = std::jthread([this](const std::stop_token& stop) { Clean(stop); });
}

// An exception that left the thread's function would end the whole program.
void BasicGarbageCollector::Clean(const std::stop_token& stop) const try {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any alarm;
  while (!stop.stop_requested()) {
    Sweep(std::chrono::system_clock::now());
    // The predicate is never true, so only the interval's end or a stop request ends the wait.
    alarm.wait_for(lock, stop, ThreadIntervalTime, [] { return false; });
  }
} catch (const std::exception& failure) {
  Log::Error("The resource cleaner has stopped: {}", failure.what());
}

void BasicGarbageCollector::Sweep(std::chrono::system_clock::time_point now) const {
  for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder->Home())) {
    const std::string id = file.path().filename();
    if (!ResourceFolder::IsValidId(id) || folder->IsDefault(id) || folder->IsLocked(id)) continue;
    struct stat facts{};
    if (stat(file.path().c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) continue;
    // A file last opened exactly 48 hours ago is kept.
    if (std::chrono::system_clock::from_time_t(facts.st_atime) + FileMinAge < now)
      folder->Delete(id, /*isForced=*/false);
  }
}

}  // namespace pelmora
