/*
 * Runs a saved notification schedule against the device clock, looking once a second for what fell
 * due. A sent notification waits in the schedule until its fire time. Delivery then marks its id
 * as displayed and either moves a repeating entry on or removes one that fires once. The new state
 * is saved before listeners are told.
 */
#include "platform/notifications/local/local_notifications.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace pelmora {
namespace {

constexpr double kPollSeconds = 1;

}  // namespace

// What fell due while the game was closed is delivered before anyone listens.
LocalNotifications::LocalNotifications()
    : StandIn("notifications", Needs::Nothing), state(FromJson<State>(LoadState())) {
  DeliverDue();
  Routines::Every(RealSeconds(kPollSeconds), {this, &LocalNotifications::DeliverDue});
}

void LocalNotifications::RegisterChannel(const DeviceChannel& channel) {
  if (TakePlan("channel").outcome != Outcome::Ok) throw std::runtime_error("the device refused channel " + channel.id);
  channels.insert(channel.id);
}

int LocalNotifications::Send(const DeviceNotification& notification, std::string_view channelId) {
  // An id is free when it is neither scheduled nor displayed, so ids are used again: with 1 and 3
  // taken, the next is 2.
  int freeId = 1;
  while (StatusOf(freeId) != NotificationStatus::Undetermined) ++freeId;
  // `Update` ignores an id that is not scheduled, so the empty entry has to be there first.
  state.scheduled[freeId] = {};
  Update(freeId, notification, channelId);
  return freeId;
}

void LocalNotifications::Update(int notificationId, const DeviceNotification& notification,
                                std::string_view channelId) {
  if (!state.scheduled.contains(notificationId)) return;
  state.scheduled[notificationId] = {std::string(channelId), notification.title, notification.text,
                                     notification.fireTime,
                                     notification.repeatInterval.value_or(TimeSpan()).WholeSeconds()};
  Save();
}

NotificationStatus LocalNotifications::StatusOf(int notificationId) {
  // Checked first, because a repeating notification that was delivered is in both collections.
  if (state.displayed.contains(notificationId)) return NotificationStatus::Delivered;
  return state.scheduled.contains(notificationId) ? NotificationStatus::Scheduled : NotificationStatus::Undetermined;
}

void LocalNotifications::Cancel(int notificationId) {
  if (state.scheduled.erase(notificationId) > 0) Save();
}

void LocalNotifications::CancelAll() {
  if (!std::exchange(state.scheduled, {}).empty()) Save();
}

void LocalNotifications::Dismiss(int notificationId) {
  if (state.displayed.erase(notificationId) > 0) Save();
}

void LocalNotifications::DismissAll() {
  if (!std::exchange(state.displayed, {}).empty()) Save();
}

void LocalNotifications::DeliverDue() {
  const DateTime now = Clock::DeviceNow();
  // Collected first, since the loop below erases from the map that this one walks.
  std::vector<int> due;
  for (const auto& [notificationId, entry] : state.scheduled) {
    if (entry.fireTime <= now) due.push_back(notificationId);
  }
  if (due.empty()) return;

  for (const int notificationId : due) {
    Entry& entry = state.scheduled[notificationId];
    Log::Debug("Notification: {}", entry.title);
    state.displayed.insert(notificationId);
    if (entry.repeatSeconds > 0) {
      // Missed rounds are skipped, so a long absence gives one delivery. With a repeat of 100
      // seconds and 250 seconds late, 250 / 100 + 1 = 3 rounds move the time on by 300, to 50
      // seconds from now.
      const int64_t rounds = (now - entry.fireTime).WholeSeconds() / entry.repeatSeconds + 1;
      entry.fireTime = entry.fireTime.AddSeconds(static_cast<double>(rounds * entry.repeatSeconds));
    } else {
      state.scheduled.erase(notificationId);
    }
  }
  Save();
  // Walks the copied ids, so a listener may change the schedule without disturbing the loop.
  for (const int notificationId : due) received.Post(notificationId);
}

}  // namespace pelmora
