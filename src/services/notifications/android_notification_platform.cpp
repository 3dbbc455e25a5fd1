/*
 * Turns platform-neutral notification calls into calls on the DeviceNotifications service and
 * keeps no schedule of its own. What happens to a notification is decided from the status the
 * service reports for its id. Untyped scheduling narrows its pointer and joins the typed path,
 * which removes, updates or sends. The constructor subscribes to arrivals, and Dispose ends that
 * subscription.
 */
#include "services/notifications/android_notification_platform.h"

namespace pelmora {

AndroidNotificationPlatform::AndroidNotificationPlatform(std::string defaultChannelId)
    : defaultChannelId(std::move(defaultChannelId)) {
  DeviceNotifications::Get().received.Listen({this, &AndroidNotificationPlatform::DismissAllNotifications});
}

void AndroidNotificationPlatform::Dispose() { DeviceNotifications::Get().received.Forget(this); }

std::shared_ptr<CustomAndroidNotification> AndroidNotificationPlatform::CreateTypedNotification() {
  // Starts without an id, so the caller must set one before scheduling, or the request is dropped.
  return std::make_shared<CustomAndroidNotification>(DeviceNotification(), std::nullopt, defaultChannelId);
}

std::shared_ptr<INotification> AndroidNotificationPlatform::CreateNotification() {
  return std::make_shared<CustomAndroidNotification>();
}

void AndroidNotificationPlatform::ScheduleTypedNotification(CustomAndroidNotification* notification) {
  const std::optional<int> wantedId = notification ? notification->Id() : std::nullopt;
  if (!wantedId) return;
  const NotificationStatus status = DeviceNotifications::Get().StatusOf(*wantedId);
  // Returns before MarkScheduled, so the object's Scheduled() flag keeps the value it had.
  if (status == NotificationStatus::Delivered) {
    CancelNotification(*wantedId);
    DismissNotification(*wantedId);
    return;
  }
  if (status == NotificationStatus::Scheduled) {
    UpdateNotification(*wantedId, notification);
  } else {
    DeviceNotifications::Get().Send(notification->Record(), notification->Channel());
  }
  notification->MarkScheduled();
}

void AndroidNotificationPlatform::ScheduleNotification(INotification* notification) {
  // The cast gives null for a null pointer and for another kind of notification alike, and the
  // typed method ignores null.
  ScheduleTypedNotification(dynamic_cast<CustomAndroidNotification*>(notification));
}

void AndroidNotificationPlatform::UpdateNotification(int id, const CustomAndroidNotification* notification) {
  if (notification) DeviceNotifications::Get().Update(id, notification->Record(), notification->Channel());
}

void AndroidNotificationPlatform::CancelNotification(int id) { DeviceNotifications::Get().Cancel(id); }

void AndroidNotificationPlatform::CancelAllNotifications() { DeviceNotifications::Get().CancelAll(); }

void AndroidNotificationPlatform::DismissNotification(int id) { DeviceNotifications::Get().Dismiss(id); }

void AndroidNotificationPlatform::DismissAllNotifications() { DeviceNotifications::Get().DismissAll(); }

void AndroidNotificationPlatform::RemoveAllNotifications() {
  CancelAllNotifications();
  DismissAllNotifications();
}

}  // namespace pelmora
