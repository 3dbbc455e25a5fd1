#include "app/outside_services.h"

#include "platform/analytics/local/local_analytics.h"
#include "platform/backend/local/local_backend.h"
#include "platform/haptics/local/local_haptics.h"
#include "platform/notifications/local/local_notifications.h"
#include "platform/purchases/local/local_purchases.h"
#include "platform/push/local/local_push_messaging.h"
#include "platform/reachability/local/local_reachability.h"
#include "platform/remote_config/local/local_remote_config.h"
#include "platform/social/local/local_social_login.h"
#include "platform/title_catalogue/local/local_title_catalogue.h"

namespace pelmora {

void PickOutsideServices() {
  Analytics::Use<LocalAnalytics>();
  Backend::Use<LocalBackend>();
  DeviceNotifications::Use<LocalNotifications>();
  Haptics::Use<LocalHaptics>();
  Purchases::Use<LocalPurchases>();
  PushMessaging::Use<LocalPushMessaging>();
  Reachability::Use<LocalReachability>();
  RemoteConfig::Use<LocalRemoteConfig>();
  SocialLogin::Use<LocalSocialLogin>();
  TitleCatalogue::Use<LocalTitleCatalogue>();
}

}  // namespace pelmora
