/*
 * Checks when the come-back notification is put on the device's schedule, replaced, dismissed or
 * dropped. A test sets the segment's notification section, calls Start to build and initialize a
 * controller, then drives it through focus changes, quitting and passing time. The results are
 * read back from the local device service, where the come-back notification is expected under id
 * 1. The section has to be set before Start wherever start-up itself is under test. The last test
 * leaves the controller out and drives the Android platform class directly.
 */
#include "services/notifications/notification_controller.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "platform/notifications/local/local_notifications.h"
#include "services/notifications/android_notification_platform.h"
#include "services/segments/segment_controller.h"
#include "support/services_test.h"

namespace pelmora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int kDay = 86400;

class NotificationTest : public ServicesTest {
 protected:
  NotificationTest() { section = {.isActive = true, .comeBackSeconds = kDay}; }

  static LocalNotifications& Phone() { return static_cast<LocalNotifications&>(DeviceNotifications::Get()); }
  static void Start(NotificationSettings settings = NotificationSettings::Shipped()) {
    Node::MakeRoot("root").Add<NotificationController>(std::move(settings)).Initialize();
  }

  // Refers to the record that the segment holds now. Writes stop reaching the segment once a
  // remote section replaces that record.
  NotificationSegmentData::NotificationConfig& section = *CurrentSegment().notificationData.config;
};

TEST_F(NotificationTest, EachLeavingReplacesTheOneComeBackNotification) {
  Start();
  EXPECT_THAT(Phone().Channels(), testing::ElementsAre("DefaultChannel", "ReminderChannel"));
  ASSERT_THAT(Phone().Schedule(), SizeIs(1));

  std::set<std::string> titles;
  for (int i = 0; i < 30; ++i) {
    Pass(1);
    World::TellFocus(false);
    titles.insert(Phone().Schedule().at(1).title);
  }
  EXPECT_THAT(titles, testing::AllOf(SizeIs(3), testing::Each(testing::Not(testing::StartsWith("s_")))));
  // Read right after the last leaving, with no time passed between. The fire time must still count
  // from here after a second away and a return, so coming back must not schedule anew.
  const DateTime left = Clock::DeviceNow();
  Pass(1);
  World::TellFocus(true);
  ASSERT_THAT(Phone().Schedule(), SizeIs(1));
  EXPECT_EQ(Phone().Schedule().at(1).fireTime, left.AddSeconds(kDay));
  EXPECT_EQ(Phone().Schedule().at(1).repeatSeconds, kDay);
}

TEST_F(NotificationTest, NothingIsLeftScheduledWithTheSwitchOffOrWithoutADelay) {
  Start();
  NotificationController::SetIsActive(false);
  // Switching off leaves the notification already scheduled in place; it is the quit below that
  // clears it.
  EXPECT_THAT(Phone().Schedule(), SizeIs(1));
  World::TellQuit();
  EXPECT_THAT(Phone().Schedule(), IsEmpty());

  // Switched on again so that only the delay can explain the empty schedule.
  NotificationController::SetIsActive(true);
  for (const int seconds : {0, -5}) {
    section.comeBackSeconds = seconds;
    World::TellFocus(false);
    EXPECT_THAT(Phone().Schedule(), IsEmpty());
  }
}

TEST_F(NotificationTest, AnInactiveSectionAtStartUpHoldsForTheRun) {
  section.isActive = false;
  Start();
  // Too late to matter: the section was inactive when the controller started, so leaving schedules
  // nothing.
  section.isActive = true;
  World::TellFocus(false);
  EXPECT_THAT(Phone().Channels(), IsEmpty());
  EXPECT_THAT(Phone().Schedule(), IsEmpty());
}

TEST_F(NotificationTest, OneDeliveredWhileAwayDoesNotBlockTheNext) {
  Start();
  World::DestroyAll();
  Clock::Simulate(Clock::Now().AddDays(2.5));
  PickOutsideServices();
  EXPECT_EQ(Phone().StatusOf(1), NotificationStatus::Delivered);

  Start();
  EXPECT_EQ(Phone().StatusOf(1), NotificationStatus::Scheduled);
  // The daily repeat would next be due half a day from now, at day 3. A fire time one whole day
  // away shows that the start scheduled afresh.
  EXPECT_EQ(Phone().Schedule().at(1).fireTime, Clock::DeviceNow().AddSeconds(kDay));
}

TEST_F(NotificationTest, OneThatArrivesDuringPlayIsDismissedAndFiresAgainOnlyIfItRepeats) {
  section.comeBackSeconds = 2;
  for (const bool isRepeat : {true, false}) {
    Start({.notificationDatabase = {{{.id = NotificationID::ComebackGame, .title = "No. {0}", .isRepeat = isRepeat}}},
           .isLocalize = false});
    EXPECT_THAT(Phone().Schedule().at(1).title, testing::MatchesRegex("No\\. [123]"));
    // The first firing comes at 2 seconds and a repeat would come at 4. At 3.5 the repeating one
    // is therefore waiting again, while the other is gone.
    Pass(3.5);
    EXPECT_EQ(Phone().StatusOf(1), isRepeat ? NotificationStatus::Scheduled : NotificationStatus::Undetermined);
  }
}

TEST_F(NotificationTest, ThePlatformSendsUpdatesOrRemovesByWhatTheIdStandsFor) {
  AndroidNotificationPlatform platform("DefaultChannel");
  platform.Dispose();
  const auto notification = platform.CreateTypedNotification();
  notification->SetFireTime(Clock::DeviceNow().AddSeconds(1));
  platform.ScheduleNotification(nullptr);
  platform.ScheduleNotification(notification.get());
  EXPECT_THAT(Phone().Schedule(), IsEmpty()) << "it has no id";

  notification->SetId(1);
  platform.ScheduleNotification(notification.get());
  notification->SetTitle("updated");
  platform.ScheduleNotification(notification.get());
  ASSERT_THAT(Phone().Schedule(), SizeIs(1));
  EXPECT_EQ(Phone().Schedule().at(1).title, "updated");

  // The fire time, 1 second ahead, has now passed. Sending the same id again removes the delivered
  // notification instead of updating it.
  Pass(2.5);
  platform.ScheduleNotification(notification.get());
  EXPECT_EQ(Phone().StatusOf(1), NotificationStatus::Undetermined);
}

}  // namespace
}  // namespace pelmora
