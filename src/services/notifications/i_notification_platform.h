#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "services/notifications/i_notification.h"

namespace pelmora {

// What the scheduler asks of a platform. An operation that is given no notification does nothing.
class INotificationPlatform {
 public:
  virtual ~INotificationPlatform() = default;

  virtual void ScheduleNotification(INotification* notification) = 0;
  virtual std::shared_ptr<INotification> CreateNotification() = 0;
  virtual void RequestNotificationPermission(Action done) = 0;
  // Cancelling takes off the schedule, dismissing takes off the screen, and removing does both.
  virtual void CancelNotification(int id) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void DismissNotification(int id) = 0;
  virtual void DismissAllNotifications() = 0;
  virtual void RemoveAllNotifications() = 0;
};

// The same, with the operations on a platform's own kind of notification.
template <class Notification>
class ITypedNotificationPlatform : public INotificationPlatform {
 public:
  virtual std::shared_ptr<Notification> CreateTypedNotification() = 0;
  virtual void ScheduleTypedNotification(Notification* notification) = 0;
  virtual void UpdateNotification(int id, const Notification* notification) = 0;
};

}  // namespace pelmora
