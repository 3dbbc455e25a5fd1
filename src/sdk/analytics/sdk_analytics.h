#pragma once

#include <any>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/time/routine.h"
#include "platform/analytics/analytics.h"

namespace pelmora::sdk {

// The parameters that hooks put together for one level event, in the order they were added; a name added twice
// keeps its first value.
class EventParameters {
 public:
  void Add(AnalyticsParameter parameter);
  bool Has(std::string_view name) const;
  const AnalyticsParameters& List() const { return list; }

 private:
  AnalyticsParameters list;
};

// The SDK's level events: hooks choose their names and parameters. Not the game's analytics front end.
class AnalyticsController {
 public:
  using Hook = std::function<void(EventParameters& parameters, std::set<std::string>& eventNames,
                                  const std::map<std::string, std::any>& data)>;

  // Start-up operation: adds the attribution module's hooks and asks for its app-open report.
  static void InitializeLogEventTallywick();

  static void AddLevelStartHook(Hook hook);
  static void AddLevelEndHook(Hook hook);

  static void LogLevelStart();
  static void LogLevelEnd(bool isSuccess);

 private:
  // This run's hooks.
  struct Run;
  static Run& ThisRun();
};

// The attribution module's part: level hooks, and the one-time app-open report.
class FirebaseLog {
 public:
  static constexpr int MaximumRetry = 5;
  static constexpr const char* FirstOpenKey = "QX_first_open";

  // True while the report has not been sent: no counter yet, or one from -4 to 0.
  static bool IsFirstOpen();
  // True counts one more try; false marks the report as sent.
  static void SetIsFirstOpen(bool value);

  static void OnLevelStartInitialize(EventParameters& parameters, std::set<std::string>& eventNames,
                                     const std::map<std::string, std::any>& data);
  static void OnLevelEndInitialize(EventParameters& parameters, std::set<std::string>& eventNames,
                                   const std::map<std::string, std::any>& data);

  // Sends "/appopen" with the bundle id, the platform and the analytics app-instance id.
  static Routine AttributionLog();
};

}  // namespace pelmora::sdk
