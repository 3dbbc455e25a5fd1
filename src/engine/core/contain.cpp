#include "engine/core/contain.h"

#include <mutex>
#include <utility>

#include "engine/core/log.h"

namespace pelmora {
namespace {

// Nobody takes the list in a real run, where a failing hook may fail every frame.
constexpr size_t kMostKept = 32;

std::mutex mutex;
std::vector<std::string> failures;

}  // namespace

void ReportContained(std::string_view where, const std::exception& failure) {
  const std::string line = fmt::format("exception in {}: {}", where, failure.what());
  Log::Error("{}", line);
  const std::scoped_lock lock(mutex);
  if (failures.size() < kMostKept) failures.push_back(line);
}

std::vector<std::string> TakeContainedFailures() {
  const std::scoped_lock lock(mutex);
  return std::exchange(failures, {});
}

}  // namespace pelmora
