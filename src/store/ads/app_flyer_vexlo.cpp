/*
 * Connects the game to the attribution service. OnCreate only subscribes to the push token, while
 * the service itself is configured and started on the first frame. LogRevenue and OnTokenReceived
 * are static and go straight to the shared service, so neither needs an instance. The conversion
 * callbacks write what arrives to the service's log and keep nothing.
 */
#include "store/ads/app_flyer_vexlo.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/system/settings.h"
#include "platform/push/push_messaging.h"

namespace pelmora {
namespace {

// Looks for a substring in the lowered name, "admob" before "max", so a name with both counts as
// AdvertSdk. "AdMob" gives AdvertSdk, "Climax" gives MediationSdk, and an empty name gives Custom.
Attribution::MediationNetwork MediationOf(std::string_view network) {
  using enum Attribution::MediationNetwork;
  const std::string name = ToLower(network);
  if (name.find("admob") != std::string::npos) return AdvertSdk;
  return name.find("max") != std::string::npos ? MediationSdk : Custom;
}

}  // namespace

void AppFlyerVexlo::OnCreate() { PushMessaging::Get().ListenForToken({this, &OnTokenReceived}); }

void AppFlyerVexlo::OnFirstFrame() {
  Attribution& service = Attribution::Get();
  // Both debug flags are set before Initialize and Start, so that the start-up already runs under
  // them.
  service.SetRevenueDebug(options.isDebug);
  service.SetDebug(options.isDebug);
  // With getConversionData off the service gets no receiver, so the four callbacks below stay
  // unused.
  service.Initialize(Settings::Text("keys.attributionDeveloperKey"), Settings::Text("ids.attributionApp"),
                     options.getConversionData ? this : nullptr);
  service.StartRevenueModule();
  service.Start();
  Log::Debug("The attribution service has started");
}

void AppFlyerVexlo::OnTokenReceived(const std::string& token) { Attribution::Get().SetUninstallToken(token); }

void AppFlyerVexlo::LogRevenue(std::string_view placement, std::string_view network, std::string_view unit,
                               std::string_view format, double value, std::string_view currency) {
  // The views are copied into strings, so the record does not depend on the caller's buffers.
  Attribution::Get().LogAdRevenue({
      .network = std::string(network),
      .mediation = MediationOf(network),
      .value = value,
      .currency = std::string(currency),
      .extras = {{"ad_unit", std::string(unit)},
                 {"ad_type", std::string(format)},
                 {"placement", std::string(placement)}},
  });
}

void AppFlyerVexlo::onConversionDataSuccess(const std::string& conversionData) {
  Attribution::Get().WriteLog("didReceiveConversionData", conversionData);
  if (options.isDebug) Log::Debug("{}", Attribution::Get().ParseCallback(conversionData).Dump());
}

void AppFlyerVexlo::onConversionDataFail(const std::string& error) {
  Attribution::Get().WriteLog("didReceiveConversionDataWithError", error);
}

void AppFlyerVexlo::onAppOpenAttribution(const std::string& attributionData) {
  Attribution::Get().WriteLog("onAppOpenAttribution", attributionData);
}

void AppFlyerVexlo::onAppOpenAttributionFailure(const std::string& error) {
  Attribution::Get().WriteLog("onAppOpenAttributionFailure", error);
}

}  // namespace pelmora
