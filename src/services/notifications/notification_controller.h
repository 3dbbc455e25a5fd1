#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "services/notifications/i_notification_platform.h"
#include "services/notifications/notification_settings.h"

namespace pelmora {

// Invites the player back some time after they left. Until `Initialize` has succeeded, every operation does nothing.
class NotificationController : public Component {
 public:
  explicit NotificationController(NotificationSettings settings = NotificationSettings::Shipped())
      : notificationSettings(std::move(settings)) {}

  // The player's switch. A change takes effect when they next leave the game.
  static bool IsActive();
  static void SetIsActive(bool isOn);

  // Does nothing if the segment has no use for notifications.
  void Initialize();

  void ScheduleAllNotifications();
  void RemoveAllNotifications();

  // The steps of a scheduling pass.
  void ScheduleSpecificNotification(const NotificationData& data);
  std::shared_ptr<INotification> CreatePendingNotification(NotificationID kind, DateTime fireTime,
                                                           TimeSpan repeatInterval, std::string_view variant);
  // Numbers it by its place in the list, from 1.
  void AddPendingNotification(std::shared_ptr<INotification> notification);
  const std::vector<std::shared_ptr<INotification>>& PendingNotifications() const { return pendingNotifications; }

  std::shared_ptr<INotification> CreateNotification();
  void ScheduleNotification(INotification* notification);
  void CancelScheduledNotification(int notificationId);
  void DismissDisplayedNotification(int notificationId);
  void CancelAllScheduledNotifications();
  void DismissAllDisplayedNotifications();

 private:
  void OnFocus(bool hasFocus) override;
  void OnQuit() override { Reschedule(); }
  void OnDestroy() override { platform.reset(); }

  void InitializeAndroid();
  void Reschedule();

  NotificationSettings notificationSettings;
  // Present once initialised.
  std::unique_ptr<INotificationPlatform> platform;
  std::vector<std::shared_ptr<INotification>> pendingNotifications;
};

}  // namespace pelmora
