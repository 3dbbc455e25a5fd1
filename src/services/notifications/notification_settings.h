#pragma once

#include <string>
#include <vector>

#include "engine/data/enum_names.h"
#include "engine/data/record.h"
#include "platform/notifications/device_notifications.h"

namespace pelmora {

// A channel's id on the device is its name here.
PELMORA_ENUM(NotificationChannelID, DefaultChannel, ReminderChannel);
enum class NotificationID { Default, ComebackGame, FullLives };

// Something that can be made known to the device as a channel.
class INotificationChannel {
 public:
  virtual ~INotificationChannel() = default;

  virtual void Register() const = 0;
};

struct NotificationChannelData final : INotificationChannel {
  void Register() const override;

  NotificationChannelID id = NotificationChannelID::DefaultChannel;
  std::string name;
  NotificationImportance importance = NotificationImportance::None;
  std::string description;
  bool enableVibration = true;
  bool enableLights = true;

  PELMORA_RECORD(id, name, importance, description, enableVibration, enableLights)
};

struct NotificationChannelDatabase {
  // Registers the channels in order; a failure ends that and reaches the caller.
  void Initialize() const;

  std::vector<NotificationChannelData> notificationChannels;

  PELMORA_RECORD(notificationChannels)
};

// The template of one notification. In the title and the text, "{0}" stands for a variant.
struct NotificationData {
  NotificationID id = NotificationID::Default;
  std::string title;
  std::string text;
  NotificationChannelID notificationChannel = NotificationChannelID::DefaultChannel;
  bool shouldAutoCancel = true;
  bool isRepeat = false;
  bool isCustomIcon = false;
  std::string smallIcon;
  std::string largeIcon;

  PELMORA_RECORD(id, title, text, notificationChannel, shouldAutoCancel, isRepeat, isCustomIcon, smallIcon, largeIcon)
};

struct NotificationDatabase {
  const std::vector<NotificationData>& GetNotifications() const { return notifications; }

  std::vector<NotificationData> notifications;

  PELMORA_RECORD(notifications)
};

// The game's notification channels and templates.
struct NotificationSettings {
  // Those of data/notifications.json.
  static NotificationSettings Shipped();

  void Initialize() const { notificationChannelDatabase.Initialize(); }
  const std::vector<NotificationData>& Notifications() const { return notificationDatabase.GetNotifications(); }
  // The first template with that id, or none.
  const NotificationData* GetNotificationData(NotificationID id) const;

  NotificationChannelDatabase notificationChannelDatabase;
  NotificationDatabase notificationDatabase;
  // Titles and texts are then keys of the text table.
  bool isLocalize = true;

  PELMORA_RECORD(notificationChannelDatabase, notificationDatabase, isLocalize)
};

}  // namespace pelmora
