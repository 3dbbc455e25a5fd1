/*
 * Passes each payment for an advert on to attribution once and to analytics under several event
 * names. Mediation impressions bring their own network, unit and format and are booked in a fixed
 * currency, while the advert network's own adverts bring a currency with the value and use one
 * kind as both unit and format.
 */
#include "store/ads/ad_revenue.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "services/analytics/analytics_controller.h"
#include "store/ads/app_flyer_vexlo.h"

namespace pelmora {
namespace {

constexpr const char* kMediationNetwork = "max";
constexpr const char* kOwnNetwork = "admob";
constexpr const char* kMediationCurrency = "USD";

}  // namespace

void OnAdRevenuePaidEvent(const Mediation::Impression& impression) {
  const auto& [network, unit, format, placement, revenue] = impression;
  AppFlyerVexlo::LogRevenue(placement, kMediationNetwork, unit, format, revenue, kMediationCurrency);
  AnalyticsController::LogAdsRevenue("ad_impression", network, unit, format, revenue, kMediationCurrency);
  // Only this event gets lower-case names; ad_impression keeps the spelling of the impression.
  AnalyticsController::LogAdsRevenue("ad_revenue_sdk", ToLower(network), ToLower(unit), ToLower(format), revenue,
                                     kMediationCurrency);
}

void ReportFullScreenRevenue(std::string_view placement, std::string_view kind, const AdValue& value) {
  AppFlyerVexlo::LogRevenue(placement, kOwnNetwork, kind, kind, value.Amount(), value.currencyCode);
  // One payment becomes three events of equal value, so adding up across event names counts it
  // three times.
  for (const char* event : {"sub_revenue", "ad_revenue_sdk", "ad_impression"}) {
    AnalyticsController::LogAdsRevenue(event, kOwnNetwork, kind, kind, value.Amount(), value.currencyCode);
  }
}

// A standard exception from either service ends here as a trace line and does not reach the
// banner's paid event.
void ReportBannerRevenue(std::string_view kind, const AdValue& value) try {
  AppFlyerVexlo::LogRevenue(kind, kOwnNetwork, kind, kind, value.Amount(), value.currencyCode);
  const AnalyticsParameters parameters{{"ad_source", kOwnNetwork},
                                       {"ad_format", "banner"},
                                       {Analytics::kParameterValue, value.Amount()},
                                       {Analytics::kParameterCurrency, value.currencyCode}};
  for (const char* event : {"ad_impression", "sub_revenue", "ad_revenue_sdk"}) {
    Analytics::Get().LogEvent(event, parameters);
  }
} catch (const std::exception& failure) {
  Log::Debug("A banner's revenue was not reported: {}", failure.what());
}

}  // namespace pelmora
