/*
 * Ties the interface of each outside service to the implementation in use, which is the local one
 * throughout. The App's constructor calls it after naming the hooks, so the choices stand before
 * Start asks for the scene whose controllers rely on them.
 */
#include "app/outside_services.h"

#include "platform/advert_sdk/local/local_advert_sdk.h"
#include "platform/analytics/local/local_analytics.h"
#include "platform/attribution/local/local_attribution.h"
#include "platform/backend/local/local_backend.h"
#include "platform/consent/local/local_consent.h"
#include "platform/haptics/local/local_haptics.h"
#include "platform/mediation/local/local_mediation.h"
#include "platform/notifications/local/local_notifications.h"
#include "platform/purchases/local/local_purchases.h"
#include "platform/push/local/local_push_messaging.h"
#include "platform/reachability/local/local_reachability.h"
#include "platform/remote_config/local/local_remote_config.h"
#include "platform/social/local/local_social_login.h"
#include "platform/title_catalogue/local/local_title_catalogue.h"

namespace pelmora {

void PickOutsideServices() {
  // Each line pairs one interface with one class. Another implementation goes in by changing its
  // line and its include, while a service left out here would have none chosen by this function.
  AdvertSdk::Use<LocalAdvertSdk>();
  Analytics::Use<LocalAnalytics>();
  Attribution::Use<LocalAttribution>();
  Consent::Use<LocalConsent>();
  Backend::Use<LocalBackend>();
  DeviceNotifications::Use<LocalNotifications>();
  Haptics::Use<LocalHaptics>();
  Purchases::Use<LocalPurchases>();
  Mediation::Use<LocalMediation>();
  PushMessaging::Use<LocalPushMessaging>();
  Reachability::Use<LocalReachability>();
  RemoteConfig::Use<LocalRemoteConfig>();
  SocialLogin::Use<LocalSocialLogin>();
  TitleCatalogue::Use<LocalTitleCatalogue>();
}

}  // namespace pelmora
