#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "platform/service.h"

namespace pelmora {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The service that collects named events and user properties. Sending either may throw.
class Analytics : public Service<Analytics> {
 public:
  // The service's own standard names.
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterSuccess = "success";
  static constexpr const char* kParameterValue = "value";
  static constexpr const char* kParameterCurrency = "currency";

  // Ok when all that the service needs is on the device, or could be repaired.
  virtual void CheckAndFixDependencies(Callback<Outcome> done) = 0;
  virtual void SetCollectionEnabled(bool value) = 0;
  // Gives none when the request failed.
  virtual void RequestAppInstanceId(Callback<const std::optional<std::string>&> done) = 0;

  virtual void LogEvent(std::string_view event, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view property, std::string_view value) = 0;
};

}  // namespace pelmora
