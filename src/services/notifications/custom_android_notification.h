/*
 * Implements the notification interface mostly by reading and writing a DeviceNotification record,
 * so no conversion is needed when it is scheduled. The id, channel, subtitle and scheduled flag
 * are kept beside the record. Setters change this object alone; the device learns of a change when
 * the platform next passes on Record() and Channel().
 */
#pragma once

#include "platform/notifications/device_notifications.h"
#include "services/notifications/i_notification.h"

namespace pelmora {

// A notification over the device's own record, with what travels beside that record.
class CustomAndroidNotification final : public INotification {
 public:
  // Leaves the id unset and the channel empty, so both have to be filled in through the setters.
  CustomAndroidNotification() = default;
  CustomAndroidNotification(DeviceNotification record, std::optional<int> id, std::string channel)
      : record(std::move(record)), id(id), channel(std::move(channel)) {}

  // Refers to the member itself, so it is valid while this object lives and shows later changes by
  // the setters.
  const DeviceNotification& Record() const { return record; }

  std::optional<int> Id() const override { return id; }
  void SetId(std::optional<int> value) override { id = value; }
  std::string Title() const override { return record.title; }
  void SetTitle(std::string_view value) override { record.title = value; }
  std::string Text() const override { return record.text; }
  void SetText(std::string_view value) override { record.text = value; }
  std::string SmallIcon() const override { return record.smallIcon; }
  void SetSmallIcon(std::string_view value) override { record.smallIcon = value; }
  std::string LargeIcon() const override { return record.largeIcon; }
  void SetLargeIcon(std::string_view value) override { record.largeIcon = value; }
  DateTime FireTime() const override { return record.fireTime; }
  void SetFireTime(DateTime value) override { record.fireTime = value; }
  std::string Subtitle() const override { return subtitle; }
  void SetSubtitle(std::string_view value) override { subtitle = value; }
  std::string IntentData() const override { return record.intentData; }
  void SetIntentData(std::string_view value) override { record.intentData = value; }
  std::string Channel() const override { return channel; }
  void SetChannel(std::string_view value) override { channel = value; }
  // The record has no optional number and marks absence with kNoBadge. Setting 3 stores 3 and
  // reads back as 3; setting none stores kNoBadge and reads back as none.
  std::optional<int> BadgeNumber() const override {
    return record.number == DeviceNotification::kNoBadge ? std::nullopt : std::optional(record.number);
  }
  void SetBadgeNumber(std::optional<int> value) override {
    record.number = value.value_or(DeviceNotification::kNoBadge);
  }
  bool ShouldAutoCancel() const override { return record.shouldAutoCancel; }
  void SetShouldAutoCancel(bool value) override { record.shouldAutoCancel = value; }
  std::optional<TimeSpan> RepeatInterval() const override { return record.repeatInterval; }
  void SetRepeatInterval(std::optional<TimeSpan> value) override { record.repeatInterval = value; }
  bool Scheduled() const override { return isScheduled; }
  // One-way: no method here lowers the flag, so it stays true even after the notification is
  // cancelled.
  void MarkScheduled() { isScheduled = true; }

 private:
  DeviceNotification record;
  std::optional<int> id;
  std::string channel;
  std::string subtitle;
  bool isScheduled = false;
};

}  // namespace pelmora
