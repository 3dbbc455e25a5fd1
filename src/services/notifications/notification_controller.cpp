/*
 * Keeps the device's schedule in step with the player's absence by rebuilding it each time focus
 * is lost or the game quits. A pass removes what is there, turns templates into pending
 * notifications, numbers them, and then hands the list to the platform. The platform pointer
 * doubles as the initialised state: it is null before Initialize has built it and after OnDestroy,
 * and calls that need it then do nothing.
 */
#include "services/notifications/notification_controller.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/text/text_table.h"
#include "engine/time/clock.h"
#include "foundation/profile/use_profile.h"
#include "services/notifications/android_notification_platform.h"
#include "services/segments/segment_controller.h"

namespace pelmora {
namespace {

constexpr int kComeBackVariants = 3;

}  // namespace

bool NotificationController::IsActive() { return UseProfile::OnNotification(); }

void NotificationController::SetIsActive(bool isOn) { UseProfile::SetOnNotification(isOn); }

// Channels are registered before the platform is built. If registration fails, the platform stays
// null and later passes schedule nothing.
void NotificationController::Initialize() {
  if (!CurrentSegment().notificationData.config->isActive) return;
  notificationSettings.Initialize();
  InitializeAndroid();
  platform->RequestNotificationPermission({});
  if (IsActive()) Reschedule();
}

void NotificationController::InitializeAndroid() {
  platform = std::make_unique<AndroidNotificationPlatform>(EnumName(NotificationChannelID::DefaultChannel));
}

void NotificationController::OnFocus(bool hasFocus) {
  // Each departure starts the delay afresh, so it counts from the last time the player left.
  if (!hasFocus) Reschedule();
}

void NotificationController::Reschedule() {
  // Removal does not depend on the switch; this is how turning it off clears what was scheduled
  // earlier.
  RemoveAllNotifications();
  if (IsActive()) ScheduleAllNotifications();
}

void NotificationController::ScheduleAllNotifications() {
  // RemoveAllNotifications leaves this list alone, so it must be emptied here. Otherwise old
  // entries would be scheduled again and the numbering would run on from them.
  pendingNotifications.clear();
  for (const NotificationData& data : notificationSettings.Notifications()) ScheduleSpecificNotification(data);
  for (const std::shared_ptr<INotification>& notification : pendingNotifications) {
    ScheduleNotification(notification.get());
  }
}

// Only come-back templates pass, and a delay of zero or less turns them off. With comeBackSeconds
// at 86400, the first firing is one day from now, and a repeating template then uses one day as
// its interval too.
void NotificationController::ScheduleSpecificNotification(const NotificationData& data) {
  const TimeSpan delay = TimeSpan::FromSeconds(CurrentSegment().notificationData.config->comeBackSeconds);
  if (!platform || data.id != NotificationID::ComebackGame || delay <= TimeSpan()) return;
  // Drawn once for the template, so that its title and text belong to the same variant.
  const std::string variant = std::to_string(Random::Range(1, kComeBackVariants + 1));
  // The device fires it by its own clock, right or wrong.
  AddPendingNotification(CreatePendingNotification(data.id, Clock::DeviceNow() + delay, delay, variant));
}

std::shared_ptr<INotification> NotificationController::CreatePendingNotification(NotificationID kind, DateTime fireTime,
                                                                                 TimeSpan repeatInterval,
                                                                                 std::string_view variant) {
  // Looked up by id again, so if two templates share an id, the first supplies the content for
  // both.
  const NotificationData* const data = notificationSettings.GetNotificationData(kind);
  std::shared_ptr<INotification> notification = CreateNotification();
  if (!data || !notification) return nullptr;

  // The variant goes in before the lookup, so it can select the table key: "back_{0}" with variant
  // "2" becomes "back_2", which is then looked up or, without localising, shown as it is.
  const auto textOf = [&](std::string_view pattern) {
    const std::string text = Format(pattern, variant);
    return notificationSettings.isLocalize ? TextTable::Get(text) : text;
  };
  // Provisional for a notification that goes on to AddPendingNotification, which replaces it with
  // a list number.
  notification->SetId(static_cast<int>(data->id));
  notification->SetTitle(textOf(data->title));
  notification->SetText(textOf(data->text));
  // Must be the same enum name under which the channel was registered.
  notification->SetChannel(EnumName(data->notificationChannel));
  notification->SetSmallIcon(data->smallIcon);
  notification->SetLargeIcon(data->largeIcon);
  notification->SetShouldAutoCancel(data->shouldAutoCancel);
  notification->SetRepeatInterval(data->isRepeat ? std::optional(repeatInterval) : std::nullopt);
  notification->SetFireTime(fireTime);
  return notification;
}

void NotificationController::AddPendingNotification(std::shared_ptr<INotification> notification) {
  if (!platform || !notification) return;
  // Taken before the push: an empty list gives 1, the next entry gets 2.
  notification->SetId(static_cast<int>(pendingNotifications.size()) + 1);
  pendingNotifications.push_back(std::move(notification));
}

std::shared_ptr<INotification> NotificationController::CreateNotification() {
  return platform ? platform->CreateNotification() : nullptr;
}

void NotificationController::ScheduleNotification(INotification* notification) {
  if (platform) platform->ScheduleNotification(notification);
}

void NotificationController::RemoveAllNotifications() {
  if (platform) platform->RemoveAllNotifications();
}

void NotificationController::CancelScheduledNotification(int notificationId) {
  if (platform) platform->CancelNotification(notificationId);
}

void NotificationController::DismissDisplayedNotification(int notificationId) {
  if (platform) platform->DismissNotification(notificationId);
}

void NotificationController::CancelAllScheduledNotifications() {
  if (platform) platform->CancelAllNotifications();
  // Drops the entries even when there is no platform; the next scheduling pass builds them anew.
  pendingNotifications.clear();
}

void NotificationController::DismissAllDisplayedNotifications() {
  if (platform) platform->DismissAllNotifications();
  pendingNotifications.clear();
}

}  // namespace pelmora
