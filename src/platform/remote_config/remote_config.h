#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/time/date_time.h"
#include "platform/service.h"

namespace pelmora {

// How the last fetch went.
struct FetchInfo {
  enum class Status { NeverFetched, Pending, Success, Failure };
  enum class FailureReason { None, Throttled, Error };

  Status status = Status::NeverFetched;
  FailureReason failureReason = FailureReason::None;
  DateTime throttleEndTime;
  DateTime fetchTime;
};

// The service that tunes the game from afar. Fetched values take effect only once activated, and the active ones
// survive a restart.
class RemoteConfig : public Service<RemoteConfig> {
 public:
  // Values fetched less than `cacheExpiry` ago will do.
  virtual void Fetch(TimeSpan cacheExpiry, Callback<Outcome> done) = 0;
  // With the service's own cache expiry.
  virtual void FetchAndActivate(Callback<Outcome> done) = 0;
  virtual FetchInfo Info() const = 0;

  // The active configuration.
  virtual std::vector<std::string> Keys() const = 0;
  virtual std::optional<std::string> Value(std::string_view key) const = 0;
};

}  // namespace pelmora
