// Reports what adverts have earned, to attribution and to analytics.
#pragma once

#include <string_view>

#include "platform/advert_sdk/advert_sdk.h"
#include "platform/mediation/mediation.h"

namespace pelmora {

void OnAdRevenuePaidEvent(const Mediation::Impression& impression);
// For the advert network's own full-screen adverts, and for its banners. `kind` names both unit and format.
void ReportFullScreenRevenue(std::string_view placement, std::string_view kind, const AdValue& value);
void ReportBannerRevenue(std::string_view kind, const AdValue& value);

}  // namespace pelmora
