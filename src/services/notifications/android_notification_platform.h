#pragma once

#include <string>

#include "services/notifications/custom_android_notification.h"
#include "services/notifications/i_notification_platform.h"

namespace pelmora {

// Schedules through the device's notification service. While it lives, whatever arrives during play is dismissed.
class AndroidNotificationPlatform final : public ITypedNotificationPlatform<CustomAndroidNotification>, public Object {
 public:
  explicit AndroidNotificationPlatform(std::string defaultChannelId);

  const std::string& DefaultChannelId() const { return defaultChannelId; }

  // On the default channel; the untyped form has no channel.
  std::shared_ptr<CustomAndroidNotification> CreateTypedNotification() override;
  std::shared_ptr<INotification> CreateNotification() override;
  // Sends it, or updates the one scheduled under its id. One already delivered under that id is only removed.
  void ScheduleTypedNotification(CustomAndroidNotification* notification) override;
  void ScheduleNotification(INotification* notification) override;
  void UpdateNotification(int id, const CustomAndroidNotification* notification) override;

  void RequestNotificationPermission(Action done) override { done(); }
  void CancelNotification(int id) override;
  void CancelAllNotifications() override;
  void DismissNotification(int id) override;
  void DismissAllNotifications() override;
  void RemoveAllNotifications() override;
  void Dispose();

 private:
  std::string defaultChannelId;
};

}  // namespace pelmora
