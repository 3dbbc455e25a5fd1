#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/time/date_time.h"
#include "platform/service.h"

namespace pelmora {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class NotificationStatus { Unavailable = -1, Undetermined = 0, Scheduled = 1, Delivered = 2 };

// A group of notifications that the player can mute as one.
struct DeviceChannel {
  std::string id;
  std::string name;
  NotificationImportance importance = NotificationImportance::None;
  std::string description;
  bool enableLights = false;
  bool enableVibration = false;
};

struct DeviceNotification {
  static constexpr int kNoBadge = -1;

  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;
  std::string intentData;
  std::optional<TimeSpan> repeatInterval;
  bool shouldAutoCancel = false;
  int number = kNoBadge;
};

// The device's service that shows a notification at a set time, whether or not the game is running.
class DeviceNotifications : public Service<DeviceNotifications> {
 public:
  // May throw.
  virtual void RegisterChannel(const DeviceChannel& channel) = 0;

  // Returns the id that the service gave the notification.
  virtual int Send(const DeviceNotification& notification, std::string_view channelId) = 0;
  virtual void Update(int notificationId, const DeviceNotification& notification, std::string_view channelId) = 0;
  virtual NotificationStatus StatusOf(int notificationId) = 0;

  // Cancelling takes off the schedule; dismissing takes off the screen.
  virtual void Cancel(int notificationId) = 0;
  virtual void CancelAll() = 0;
  virtual void Dismiss(int notificationId) = 0;
  virtual void DismissAll() = 0;

  // Posted with the id of a notification that arrives while the game runs.
  Signal<int> received;
};

}  // namespace pelmora
