/*
 * Builds the level events from registered hooks and sends the app-open attribution report. For a
 * level start or end, each hook in turn adds to one shared parameter list and one set of event
 * names, and every name is then sent with the whole list. The hooks belong to the run, so they
 * must be added before the level event they are meant for. The report runs as a routine, and a
 * counter in local storage decides whether a later start tries it again.
 */
#include "sdk/analytics/sdk_analytics.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/address.h"
#include "engine/net/web_request.h"
#include "engine/system/device.h"
#include "engine/system/run_records.h"
#include "engine/system/settings.h"
#include "sdk/base_lib/local_storage_utils.h"
#include "sdk/base_lib/log_utils.h"
#include "sdk/base_lib/require_property.h"
#include "sdk/base_lib/routine_runner.h"

namespace pelmora::sdk {
namespace {

// One send of the named events, each with every parameter.
void Send(const std::vector<AnalyticsController::Hook>& hooks, const std::map<std::string, std::any>& data) {
  EventParameters parameters;
  std::set<std::string> eventNames;
  // Goes through a copy, because a hook that adds another hook would otherwise change the vector
  // during the loop; the new hook first counts at the next event. Names are a set, so two hooks
  // naming the same event send it once, and with no names nothing is sent.
  for (const AnalyticsController::Hook& hook : std::vector(hooks)) hook(parameters, eventNames, data);
  for (const std::string& name : eventNames) Analytics::Get().LogEvent(name, parameters.List());
}

void AddLevelParameters(EventParameters& parameters) {
  parameters.Add({Analytics::kParameterLevel, int64_t{CurrentLevelAttribute::Value()}});
  parameters.Add({"level_mode", CurrentLevelModeAttribute::Value()});
}

// As a request's result is named where the report is read.
std::string_view ResultName(WebResponse::Result result) {
  switch (result) {
    case WebResponse::Result::StatusError: return "ProtocolError";
    case WebResponse::Result::WriteError: return "DataProcessingError";
    // Takes in every other failure; it is asked only after a response that did not succeed.
    default: return "ConnectionError";
  }
}

}  // namespace

void EventParameters::Add(AnalyticsParameter parameter) {
  // Since the first value stays, a hook registered earlier decides a shared name such as
  // "level_mode", and later ones cannot override it.
  if (!Has(parameter.name)) list.push_back(std::move(parameter));
}

bool EventParameters::Has(std::string_view name) const {
  return std::ranges::any_of(list, [name](const AnalyticsParameter& parameter) { return parameter.name == name; });
}

struct AnalyticsController::Run {
  std::vector<Hook> levelStartHooks;
  std::vector<Hook> levelEndHooks;
};

AnalyticsController::Run& AnalyticsController::ThisRun() { return RunRecords::Of<Run>(); }

void AnalyticsController::InitializeLogEventTallywick() {
  AddLevelStartHook(&FirebaseLog::OnLevelStartInitialize);
  AddLevelEndHook(&FirebaseLog::OnLevelEndInitialize);
  // This phase comes before the routine runner, which would refuse the report.
  RoutineRunner::StartWhenReady(&FirebaseLog::AttributionLog);
}

void AnalyticsController::AddLevelStartHook(Hook hook) { ThisRun().levelStartHooks.push_back(std::move(hook)); }
void AnalyticsController::AddLevelEndHook(Hook hook) { ThisRun().levelEndHooks.push_back(std::move(hook)); }

void AnalyticsController::LogLevelStart() { Send(ThisRun().levelStartHooks, {}); }
// The value must stay a bool under this exact key: OnLevelEndInitialize reads it with
// any_cast<bool>, which throws for another type.
void AnalyticsController::LogLevelEnd(bool isSuccess) { Send(ThisRun().levelEndHooks, {{"isSuccess", isSuccess}}); }

bool FirebaseLog::IsFirstOpen() {
  if (!LocalStorageUtils::HasKey(FirstOpenKey)) return true;
  const int tries = LocalStorageUtils::GetInt(FirstOpenKey, 0);
  // Zero and below count failed tries, 1 means sent. With a maximum of 5, a stored -4 still allows
  // a try and -5 ends them.
  return tries > -MaximumRetry && tries <= 0;
}

void FirebaseLog::SetIsFirstOpen(bool value) {
  if (!value) return LocalStorageUtils::SetInt(FirstOpenKey, 1);
  const bool hasKey = LocalStorageUtils::HasKey(FirstOpenKey);
  // The first failure stores 0 and each later one takes 1 away: 0, -1, -2, -3, -4, -5. The sixth
  // failure is thus the last, as IsFirstOpen refuses -5.
  LocalStorageUtils::SetInt(FirstOpenKey, hasKey ? LocalStorageUtils::GetInt(FirstOpenKey, 0) - 1 : 0);
}

void FirebaseLog::OnLevelStartInitialize(EventParameters& parameters, std::set<std::string>& eventNames,
                                         const std::map<std::string, std::any>&) {
  AddLevelParameters(parameters);
  eventNames.insert(Analytics::kEventLevelStart);
}

void FirebaseLog::OnLevelEndInitialize(EventParameters& parameters, std::set<std::string>& eventNames,
                                       const std::map<std::string, std::any>& data) {
  AddLevelParameters(parameters);
  const auto success = data.find("isSuccess");
  // A missing entry reads as a failed level rather than an error.
  const bool isSuccess = success != data.end() && std::any_cast<bool>(success->second);
  parameters.Add({Analytics::kParameterSuccess, std::string(isSuccess ? "True" : "False")});
  eventNames.insert(Analytics::kEventLevelEnd);
}

Routine FirebaseLog::AttributionLog() {
  if (!IsFirstOpen()) co_return;
  const std::string bundleId = Device::ApplicationId();
  // Any platform other than Android is reported as "ios".
  const std::string platform = Device::Platform() == "android" ? "android" : "ios";
  // The outer optional tells whether analytics has answered, the inner one whether the answer
  // holds an id; a single optional could not tell "not yet" from "none". It is shared so that the
  // callback and the routine both keep it alive.
  auto instanceId = std::make_shared<std::optional<std::optional<std::string>>>();
  Analytics::Get().RequestAppInstanceId(
      {Owner::Forever(), [instanceId](const std::optional<std::string>& id) { *instanceId = id; }});
  co_await Until([instanceId] { return instanceId->has_value(); });
  if (!**instanceId) {
    // An answer without an id uses up a try too, although no request was sent.
    SetIsFirstOpen(true);
    co_return;
  }
  const std::string& id = ***instanceId;
  Log::Debug("{} - {}: {}", bundleId, platform, id);
  const std::string address = Settings::Text("sdk.attributionUrl");
  // Each value is escaped on its own, so that a character such as "&" inside it cannot split the
  // query.
  const WebRequest request =
      WebRequest::Get(fmt::format("{}/appopen?bundle_id={}&platform={}&firebase_app_instance_id={}", address,
                                  EscapeAddressPart(bundleId), EscapeAddressPart(platform), EscapeAddressPart(id)),
                      {}, {.timeout = 0});
  co_await Until([request] { return request.IsDone(); });
  const WebResponse& response = request.Response();
  // A report that was sent is done; one that failed counts a try, up to the last.
  SetIsFirstOpen(!response.Succeeded());
  if (response.Succeeded()) {
    Log::Debug("QXAttribution CallAppOpen: success");
  } else {
    LogUtils::LogError(fmt::format("QXAttribution CallAppOpen: Failed\n{}", ResultName(response.result)));
  }
}

}  // namespace pelmora::sdk
