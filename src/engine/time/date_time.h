#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// A length of time in ticks of 100 ns, of either sign.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
  static TimeSpan FromMilliseconds(double milliseconds) { return Of(milliseconds, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double seconds) { return Of(seconds, kTicksPerSecond); }
  static TimeSpan FromMinutes(double minutes) { return Of(minutes, kTicksPerMinute); }
  static TimeSpan FromHours(double hours) { return Of(hours, kTicksPerHour); }
  static TimeSpan FromDays(double days) { return Of(days, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks; }
  // The parts as a clock would show them, each cut toward zero.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerHour); }
  constexpr int Minutes() const { return static_cast<int>(ticks % kTicksPerHour / kTicksPerMinute); }
  constexpr int Seconds() const { return static_cast<int>(ticks % kTicksPerMinute / kTicksPerSecond); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks % kTicksPerSecond / kTicksPerMillisecond); }
  // The whole length in one unit.
  constexpr int64_t WholeSeconds() const { return ticks / kTicksPerSecond; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan Of(double count, int64_t ticksEach);

  int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

std::string_view WeekdayName(Weekday day);

// What a calendar and a wall clock show: ticks since the start of year 1, and a kind. Sums, differences and
// comparisons use the ticks alone, so two midnights lie whole days apart even across a daylight-saving change.
// Results stop at the ends of years 1 and 9999.
class DateTime {
 public:
  constexpr DateTime() = default;
  // Parts beyond their range carry over: month 13 is next January.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime Min() { return {}; }
  static DateTime Max();
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(int64_t seconds);
  static int DaysInMonth(int year, int month);

  // The stored form: the ticks in the low 62 bits and the kind in the top two.
  static DateTime FromBinary(int64_t binary);
  int64_t ToBinary() const;
  // "2027-03-03", then optionally "T12:00", ":00", ".25" and "Z" or "+02:00". A zone makes the result UTC.
  static std::optional<DateTime> ParseIso(std::string_view text);
  // "2027-03-03T12:00:00", with a fraction if there is one and "Z" if the kind is UTC.
  std::string ToIso() const;

  int64_t Ticks() const { return ticks; }
  DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::kTicksPerDay); }
  // Midnight at the start of this day, of the same kind.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  // A day that the new month lacks becomes its last.
  DateTime AddMonths(int count) const;

  // Through the device's time zone. A date of no kind is taken to be of the opposite one.
  DateTime ToUtc() const;
  DateTime ToLocal() const;
  int64_t ToUnixSeconds() const;
  DateTime WithKind(DateTimeKind other) const { return FromTicks(ticks, other); }

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace pelmora
