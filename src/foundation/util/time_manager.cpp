/*
 * Does calendar arithmetic on dates and turns counts of seconds into countdown texts. The texts
 * split the count with one helper, choose a form by the largest unit that isn't zero, and mostly
 * take their wording from the localisation tables. The week functions all rest on finding the
 * Monday of a date. Smaller units that a form leaves out are cut off, not rounded.
 */
#include "foundation/util/time_manager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/time/clock.h"
#include "foundation/localisation/localize.h"

namespace pelmora {
namespace {

constexpr int kDaysPerWeek = 7;

// A count of seconds as a clock would show it.
struct Countdown {
  // Clamping comes first, so that no part is negative. 93784 splits into 1 day, 2 hours, 3 minutes
  // and 4 seconds.
  explicit Countdown(int64_t count)
      : total(std::max<int64_t>(count, 0)),
        days(total / TimeManager::kSecondsPerDay),
        hours(total % TimeManager::kSecondsPerDay / TimeManager::kSecondsPerHour),
        minutes(total % TimeManager::kSecondsPerHour / TimeManager::kSecondsPerMinute),
        seconds(total % TimeManager::kSecondsPerMinute) {}

  std::string WithinDay() const {
    // Hours are padded only when they are zero: 45 gives "00:00:45" and 3605 gives "1:00:05". Days
    // are left out, so callers use this only when there are none.
    return fmt::format("{}:{:02}:{:02}", hours > 0 ? std::to_string(hours) : "00", minutes, seconds);
  }

  // `total` must stay first: members are initialised in the order of declaration, and the others
  // are worked out from it.
  int64_t total, days, hours, minutes, seconds;
};

// The units come from the player's language: "25d 11h 59m" in English, "25д 11ч 59м" in Russian.
std::string DaysText(int64_t count) { return Localize("s_time_d", count); }
std::string HoursText(int64_t count) { return Localize("s_time_h", count); }
std::string MinutesText(int64_t count) { return Localize("s_time_m", count); }
std::string SecondsText(int64_t count) { return Localize("s_time_s", count); }

DateTime MondayOf(DateTime time) {
  // A Wednesday is day 3, so it steps back 2 days. A Sunday is day 7 and steps back 6, to the
  // Monday that began its week.
  return TimeManager::ParseTimeStartDay(time).AddDays(1 - TimeManager::GetDayOfWeek(time));
}

}  // namespace

int64_t TimeManager::CaculateTime(DateTime oldTime, DateTime newTime) {
  return std::abs(CaculateTime2(oldTime, newTime));
}

int64_t TimeManager::CaculateTime2(DateTime oldTime, DateTime newTime) { return (newTime - oldTime).WholeSeconds(); }

int TimeManager::CaculatePing(DateTime oldTime, DateTime newTime) { return (newTime - oldTime).Milliseconds(); }

// At midnight exactly this is a whole day, 86400, and not zero.
int64_t TimeManager::TimeLeftPassTheDay(DateTime now) { return CaculateTime(now, now.Date().AddDays(1)); }

// Compares calendar dates, not time gone by: 23:59 to 00:01 passes the day, while 00:01 to 23:59
// of one date doesn't. A clock set back never does.
bool TimeManager::IsPassTheDay(DateTime oldTime, DateTime newTime) { return newTime.Date() > oldTime.Date(); }

// Dropping the kind leaves a plain calendar midnight, marked neither as local nor as universal
// time.
DateTime TimeManager::ParseTimeStartDay(DateTime time) { return time.Date().WithKind(DateTimeKind::Unspecified); }

DateTime TimeManager::ParseTimeStartWeek(DateTime time) {
  // The calendar's trace lines read as they always have, odd as some look, since searches of old logs look for them.
  Log::Debug("time.DayOfWeek {}", WeekdayName(time.DayOfWeek()));
  return MondayOf(time);
}

DateTime TimeManager::GetLastDayOfMonth(DateTime time) {
  // The number of days in the month is also the number of its last day, so leap years need no case
  // of their own.
  return {time.Year(), time.Month(), DateTime::DaysInMonth(time.Year(), time.Month())};
}

// The last millisecond before the next midnight, 23:59:59.999.
DateTime TimeManager::EndOfDay(DateTime time) { return ParseTimeStartDay(time).AddDays(1).AddMilliseconds(-1); }

int TimeManager::GetDayOfWeek(DateTime time) {
  // Sunday is set apart so that it ends the week; the other days keep their enum value.
  return IsSunday(time) ? kDaysPerWeek : static_cast<int>(time.DayOfWeek());
}

bool TimeManager::IsSunday(DateTime time) { return time.DayOfWeek() == Weekday::Sunday; }

// Counts from the Monday of the week, not from the date itself. If that Monday is the 15th, this
// is 1 + 14 / 7 = 3. After a month of 31 days, Wednesday the 1st has its Monday on the 30th and
// gives 5.
int TimeManager::GetWeekNumberOfMonth(DateTime time) { return 1 + (MondayOf(time).Day() - 1) / kDaysPerWeek; }

DateTime TimeManager::GetCurrentRealTime() { return Clock::DeviceNow(); }

std::string TimeManager::ShowTime(int64_t seconds) {
  const Countdown left(seconds);
  return left.days > 0 ? Localize("s_time_days_hours", left.days, left.hours) : left.WithinDay();
}

std::string TimeManager::ShowTime6(int64_t seconds) {
  const Countdown left(seconds);
  if (left.days == 0) return left.WithinDay();
  // Languages that write no space between the units, as Japanese, join them as they do.
  return Localize("s_time_d_h_m", DaysText(left.days), HoursText(left.hours), MinutesText(left.minutes));
}

std::string TimeManager::ShowTime5(int64_t seconds) {
  const Countdown left(seconds);
  if (left.days > 0) return DaysText(left.days);
  // The minutes are padded here and passed on as text, so that 3900 shows "05" after the hour.
  if (left.hours > 0) return Localize("s_time_h_mm", left.hours, fmt::format("{:02}", left.minutes));
  // Days and hours are zero by now, so the minutes stay below 60.
  return ShowMinutesTime(seconds);
}

std::string TimeManager::ShowTime4(int64_t seconds) {
  const Countdown left(seconds);
  if (left.days > 0) return DaysText(left.days);
  if (left.hours > 0) return HoursText(left.hours);
  // Only the largest unit is shown: 119 seconds read as one minute.
  if (left.minutes > 0) return MinutesText(left.minutes);
  return SecondsText(left.seconds);
}

std::string TimeManager::ShowMinutesTime(int64_t seconds) {
  const Countdown left(seconds);
  // Uses the total, not the minutes within the hour, so that longer times keep counting up: 3665
  // gives "61:05".
  return fmt::format("{:02}:{:02}", left.total / kSecondsPerMinute, left.seconds);
}

std::string TimeManager::ShowTimeTextOptimal(int64_t seconds) {
  const Countdown left(seconds);
  // The second unit is shown even when it is zero, so an exact day still has its hours.
  if (left.days > 0) return fmt::format("{} {}", DaysText(left.days), HoursText(left.hours));
  if (left.hours > 0) return fmt::format("{} {}", HoursText(left.hours), MinutesText(left.minutes));
  if (left.minutes > 0) return fmt::format("{} {}", MinutesText(left.minutes), SecondsText(left.seconds));
  return SecondsText(left.seconds);
}

std::string TimeManager::ToDateTimeString(DateTime time) {
  // The layout is the same in every language. Fixed widths make the texts sort in date order.
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                     time.Minute(), time.Second());
}

}  // namespace pelmora
