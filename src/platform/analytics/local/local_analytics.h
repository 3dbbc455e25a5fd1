#pragma once

#include "platform/analytics/analytics.h"
#include "platform/stand_in.h"

namespace pelmora {

// Writes analytics to a journal of JSON lines in the data folder; nothing leaves the device. Scripted as "analytics",
// with the requests "check", "id" and "log".
class LocalAnalytics final : public Analytics, public StandIn {
 public:
  LocalAnalytics();

  void CheckAndFixDependencies(Callback<Outcome> done) override;
  void SetCollectionEnabled(bool value) override { isCollecting = value; }
  void RequestAppInstanceId(Callback<const std::optional<std::string>&> done) override;
  void LogEvent(std::string_view event, const AnalyticsParameters& parameters) override;
  void SetUserProperty(std::string_view property, std::string_view value) override;

  // Oldest first, earlier runs included: {"event", "parameters", "time"} or {"property", "value", "time"}.
  static std::vector<Json> ReadJournal();

 private:
  std::string AppInstanceId() const;
  void Append(Json entry);

  bool isCollecting = true;
};

}  // namespace pelmora
