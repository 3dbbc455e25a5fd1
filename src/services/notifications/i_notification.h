/*
 * Describes a notification as a set of readable and writable properties, so that scheduling code
 * can fill one in without knowing the platform type behind it. Optional values use none for
 * absence rather than a special number.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace pelmora {

// One notification, whatever the platform that will show it.
class INotification {
 public:
  virtual ~INotification() = default;

  // None until an id is chosen; the Android platform does not schedule a notification without one.
  virtual std::optional<int> Id() const = 0;
  virtual void SetId(std::optional<int> value) = 0;
  virtual std::string Title() const = 0;
  virtual void SetTitle(std::string_view value) = 0;
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view value) = 0;
  virtual std::string SmallIcon() const = 0;
  virtual void SetSmallIcon(std::string_view value) = 0;
  virtual std::string LargeIcon() const = 0;
  virtual void SetLargeIcon(std::string_view value) = 0;
  virtual DateTime FireTime() const = 0;
  virtual void SetFireTime(DateTime value) = 0;
  virtual std::string Subtitle() const = 0;
  virtual void SetSubtitle(std::string_view value) = 0;
  virtual std::string IntentData() const = 0;
  virtual void SetIntentData(std::string_view value) = 0;
  virtual std::string Channel() const = 0;
  virtual void SetChannel(std::string_view value) = 0;
  virtual std::optional<int> BadgeNumber() const = 0;
  virtual void SetBadgeNumber(std::optional<int> value) = 0;
  virtual bool ShouldAutoCancel() const = 0;
  virtual void SetShouldAutoCancel(bool value) = 0;
  // None means that it does not repeat.
  virtual std::optional<TimeSpan> RepeatInterval() const = 0;
  virtual void SetRepeatInterval(std::optional<TimeSpan> value) = 0;
  // Has no setter here, because the platform marks its own concrete type once it has scheduled it.
  virtual bool Scheduled() const = 0;
};

}  // namespace pelmora
