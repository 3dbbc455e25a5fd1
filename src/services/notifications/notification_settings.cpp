/*
 * Loads the notification settings from a JSON asset, registers their channels with the device and
 * finds templates by id.
 */
#include "services/notifications/notification_settings.h"

#include <algorithm>

#include "engine/storage/assets.h"

namespace pelmora {

void NotificationChannelData::Register() const {
  // The id is sent as its enum name, the same text that NotificationController sets as a
  // notification's channel.
  DeviceNotifications::Get().RegisterChannel({.id = EnumName(id),
                                              .name = name,
                                              .importance = importance,
                                              .description = description,
                                              .enableLights = enableLights,
                                              .enableVibration = enableVibration});
}

void NotificationChannelDatabase::Initialize() const {
  for (const NotificationChannelData& channel : notificationChannels) channel.Register();
}

NotificationSettings NotificationSettings::Shipped() {
  return FromJson<NotificationSettings>(Assets::ReadJson("data/notifications.json"));
}

const NotificationData* NotificationSettings::GetNotificationData(NotificationID id) const {
  // Searches in list order. The pointer leads into the settings' own vector, so it must not
  // outlive them or a change to that list.
  const auto found = std::ranges::find(Notifications(), id, &NotificationData::id);
  return found == Notifications().end() ? nullptr : &*found;
}

}  // namespace pelmora
