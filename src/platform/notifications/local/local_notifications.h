/*
 * Declares a notification service whose schedule and displayed ids form one record, read back at
 * construction and written as JSON by each save.
 */
#pragma once

#include <map>
#include <set>

#include "engine/data/record.h"
#include "platform/notifications/device_notifications.h"
#include "platform/stand_in.h"

namespace pelmora {

// Keeps the schedule in the data folder and delivers what falls due, but shows nothing. Scripted as "notifications",
// with the request "channel".
class LocalNotifications final : public DeviceNotifications, public StandIn {
 public:
  // What is kept of a notification that was sent. Its icons, intent data, badge number and
  // auto-cancel flag are dropped.
  struct Entry {
    std::string channel;
    std::string title;
    std::string text;
    DateTime fireTime;
    // 0 when it fires once.
    int64_t repeatSeconds = 0;

    PELMORA_RECORD(channel, title, text, fireTime, repeatSeconds)
  };

  LocalNotifications();

  void RegisterChannel(const DeviceChannel& channel) override;
  int Send(const DeviceNotification& notification, std::string_view channelId) override;
  void Update(int notificationId, const DeviceNotification& notification, std::string_view channelId) override;
  NotificationStatus StatusOf(int notificationId) override;
  void Cancel(int notificationId) override;
  void CancelAll() override;
  void Dismiss(int notificationId) override;
  void DismissAll() override;

  // Held in memory only, so it is empty at each start until the game registers its channels again.
  const std::set<std::string>& Channels() const { return channels; }
  const std::map<int, Entry>& Schedule() const { return state.scheduled; }

 private:
  // An id can be in both: a repeating notification stays scheduled after it has been displayed.
  struct State {
    std::map<int, Entry> scheduled;
    std::set<int> displayed;

    PELMORA_RECORD(scheduled, displayed)
  };

  void DeliverDue();
  void Save() const { SaveState(ToJson(state)); }

  std::set<std::string> channels;
  State state;
};

}  // namespace pelmora
