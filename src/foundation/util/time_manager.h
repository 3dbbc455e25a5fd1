#pragma once

#include <cstdint>
#include <string>

#include "engine/time/date_time.h"

namespace pelmora {

// Calendar arithmetic on whole seconds, and the texts of countdowns. Callers pass in `Clock::Now()`.
class TimeManager {
 public:
  static constexpr int64_t kSecondsPerMinute = 60;
  static constexpr int64_t kSecondsPerHour = 60 * kSecondsPerMinute;
  static constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;

  // Whole seconds between two dates, whichever comes first.
  static int64_t CaculateTime(DateTime oldTime, DateTime newTime);
  // The same, but negative when `newTime` is the earlier.
  static int64_t CaculateTime2(DateTime oldTime, DateTime newTime);
  // Only the milliseconds of the difference, without its seconds.
  static int CaculatePing(DateTime oldTime, DateTime newTime);
  static int64_t TimeLeftPassTheDay(DateTime now);
  static bool IsPassTheDay(DateTime oldTime, DateTime newTime);

  // Each of these three is a midnight. Weeks start on Monday.
  static DateTime ParseTimeStartDay(DateTime time);
  static DateTime ParseTimeStartWeek(DateTime time);
  static DateTime GetLastDayOfMonth(DateTime time);
  static DateTime EndOfDay(DateTime time);
  // Monday is 1 and Sunday 7.
  static int GetDayOfWeek(DateTime time);
  static bool IsSunday(DateTime time);
  // Week 1 starts on the month's first Monday; the days before it belong to the month before.
  static int GetWeekNumberOfMonth(DateTime time);
  // The device's own clock, which the player can change.
  static DateTime GetCurrentRealTime();

  // Countdowns, with the units of the player's language. Less than nothing shows as zero.
  static std::string ShowTime(int64_t seconds);   // "00:12:34", "1:00:05", "1 Day 1 Hour"
  static std::string ShowTime6(int64_t seconds);  // "00:12:34", "1:00:05", "1d 1h 1m"
  static std::string ShowTime5(int64_t seconds);  // "12:34", "1h:00", "1d"
  static std::string ShowTime4(int64_t seconds);  // "7s", "12m", "1h", "1d"
  static std::string ShowTime2(int64_t seconds) { return ShowTime5(seconds); }
  static std::string ShowTime3(int64_t seconds) { return ShowTime5(seconds); }
  static std::string ShowMinutesTime(int64_t seconds);      // "12:34", "61:05"
  static std::string ShowTimeTextOptimal(int64_t seconds);  // "7s", "12m 34s", "1h 0m", "1d 1h"
  static std::string ToDateTimeString(DateTime time);       // "2027-03-03 12:00:00"
};

}  // namespace pelmora
