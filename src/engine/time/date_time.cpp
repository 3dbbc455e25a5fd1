/*
 * Implements dates as a count of ticks and turns to the chrono calendar only to split a date into
 * year, month and day or to build it from them. Arithmetic on dates ends in `FromTicks`, which
 * holds the count within years 1 to 9999. Conversions between UTC and local time ask the C library
 * for the zone offset at the moment in question, and ISO texts are read by a scanner that gives
 * its verdict at the end.
 */
#include "engine/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

namespace pelmora {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int64_t kDaysBefore1970 = 719'162;
constexpr int64_t kDaysBefore10000 = 3'652'059;
constexpr int64_t kTicksBefore1970 = kDaysBefore1970 * TimeSpan::kTicksPerDay;
constexpr int64_t kMaxTicks = kDaysBefore10000 * TimeSpan::kTicksPerDay - 1;
constexpr int kKindShift = 62;

// Needs ticks that are not negative, as the division would otherwise round toward the later day.
chrono::sys_days DayOf(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBefore1970));
}

// Months outside 1 to 12 carry into the neighbouring years: month 13 of 2026 is January 2027, and
// month 0 is December 2025.
chrono::year_month MonthOf(int year, int month) {
  return chrono::year(std::clamp(year, 1, kLastYear)) / chrono::January + chrono::months(month - 1);
}

// How far the device's clocks are ahead of UTC at that moment.
TimeSpan ZoneOffset(DateTime utc) {
  // The kind must be forced to UTC here: `ToUnixSeconds` calls `ToUtc`, which for other kinds
  // calls this function again without end.
  const std::time_t seconds = utc.WithKind(DateTimeKind::Utc).ToUnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

// Reads a text from left to right and remembers whether anything was not as expected.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest(text) {}

  bool Skip(char expected) {
    if (!rest.starts_with(expected)) return false;
    rest.remove_prefix(1);
    return true;
  }

  // Takes exactly `digits` digits. A failure only clears `isSound` and the value read so far is
  // still returned, so callers read on without checking.
  int Number(int digits, int least, int most) {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits) value = value * 10 + TakeDigit();
    isSound = isSound && digits == 0 && value >= least && value <= most;
    return value;
  }

  int PairAfter(char separator, int least, int most) {
    // `Skip` stands first because it must consume the separator even after an earlier failure.
    isSound = Skip(separator) && isSound;
    return Number(2, least, most);
  }

  TimeSpan HoursAndMinutes() {
    const TimeSpan hours = TimeSpan::FromHours(Number(2, 0, 23));
    return hours + TimeSpan::FromMinutes(PairAfter(':', 0, 59));
  }

  TimeSpan Fraction() {
    int64_t ticks = 0;
    // ".25" gives 2 * 1,000,000 + 5 * 100,000 = 2,500,000 ticks. From the eighth digit on `worth`
    // is 0, so further digits are consumed but add nothing.
    for (int64_t worth = TimeSpan::kTicksPerSecond / 10; AtDigit(); worth /= 10) ticks += worth * TakeDigit();
    return TimeSpan(ticks);
  }

  bool EndedWell() const { return isSound && rest.empty(); }

 private:
  bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  int TakeDigit() {
    const int digit = rest.front() - '0';
    rest.remove_prefix(1);
    return digit;
  }

  std::string_view rest;
  bool isSound = true;
};

}  // namespace

TimeSpan TimeSpan::Of(double count, int64_t ticksEach) {
  if (std::isnan(count)) return {};
  // The limit is one unit more than the whole calendar holds, which keeps the product below within
  // 64 bits, even for an infinite count.
  const int64_t most = kMaxTicks / ticksEach + 1;
  // The whole units are multiplied as integers, so that they stay exact however many there are.
  double whole = 0;
  const double fraction = std::modf(std::clamp(count, -static_cast<double>(most), static_cast<double>(most)), &whole);
  // Both parts carry the sign of the count: -1.5 minutes is -600,000,000 and -300,000,000 ticks.
  return TimeSpan(static_cast<int64_t>(whole) * ticksEach + std::llround(fraction * static_cast<double>(ticksEach)));
}

std::string_view WeekdayName(Weekday day) {
  constexpr std::array kNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  return kNames.at(static_cast<size_t>(day));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  const int64_t days = chrono::sys_days(MonthOf(year, month) / 1).time_since_epoch().count() + kDaysBefore1970;
  // Day, hour, minute and second are added as one length, so each can run over or be negative:
  // January 32 is February 1, and day 0 is the last of the month before. Starting with doubles
  // avoids integer overflow.
  const double seconds = ((day - 1.0) * 24 + hour) * 3600 + minute * 60.0 + second;
  *this = FromTicks(std::clamp<int64_t>(days, 0, kDaysBefore10000) * TimeSpan::kTicksPerDay, kind).AddSeconds(seconds);
}

DateTime DateTime::Max() { return FromTicks(kMaxTicks); }

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  DateTime date;
  // `DayOf` and `ToBinary` rely on this range: the count is not negative and fits in 62 bits.
  date.ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
  date.kind = kind;
  return date;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return FromTicks(kTicksBefore1970, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((MonthOf(year, month) / chrono::last).day()));
}

DateTime DateTime::FromBinary(int64_t binary) {
  constexpr int64_t kTickBits = (int64_t{1} << kKindShift) - 1;
  // Shifted as unsigned, because a local date sets the top bit and a signed shift would fill in
  // ones. The unused fourth value is read as local.
  const auto kind = static_cast<DateTimeKind>(static_cast<uint64_t>(binary) >> kKindShift);
  return FromTicks(binary & kTickBits, std::min(kind, DateTimeKind::Local));
}

int64_t DateTime::ToBinary() const { return ticks | static_cast<int64_t>(static_cast<uint64_t>(kind) << kKindShift); }

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  Scanner scanner(text);
  const int year = scanner.Number(4, 1, kLastYear);
  const int month = scanner.PairAfter('-', 1, 12);
  // Year and month are read first, as they decide how many days are allowed. Unsound values still
  // build some date, which the last line discards.
  DateTime date(year, month, scanner.PairAfter('-', 1, DaysInMonth(year, month)));
  if (scanner.Skip('T') || scanner.Skip(' ')) {
    date = date + scanner.HoursAndMinutes();
    if (scanner.Skip(':')) date = date.AddSeconds(scanner.Number(2, 0, 59));
    if (scanner.Skip('.')) date = date + scanner.Fraction();
    if (scanner.Skip('Z')) {
      date = date.WithKind(DateTimeKind::Utc);
    } else if (scanner.Skip('+')) {
      // The zone says how far the text is ahead of UTC, so it is taken off: 12:00+02:00 is 10:00
      // UTC.
      date = date.WithKind(DateTimeKind::Utc) - scanner.HoursAndMinutes();
    } else if (scanner.Skip('-')) {
      date = date.WithKind(DateTimeKind::Utc) + scanner.HoursAndMinutes();
    }
  }
  return scanner.EndedWell() ? std::optional(date) : std::nullopt;
}

std::string DateTime::ToIso() const {
  const int64_t fraction = ticks % TimeSpan::kTicksPerSecond;
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}", Year(), Month(), Day(), Hour(), Minute(), Second(),
                     fraction == 0 ? "" : fmt::format(".{:07}", fraction), kind == DateTimeKind::Utc ? "Z" : "");
}

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(ticks)).year()); }

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).day()));
}

int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>(chrono::weekday(DayOf(ticks)).c_encoding()); }

DateTime DateTime::AddMonths(int count) const {
  const int month = Month() + count;
  // `month` may lie outside 1 to 12, and both calls carry it the same way. January 31, 2027 plus
  // one month is February 28.
  return DateTime(Year(), month, std::min(Day(), DaysInMonth(Year(), month)), 0, 0, 0, kind) + TimeOfDay();
}

DateTime DateTime::ToUtc() const {
  if (kind == DateTimeKind::Utc) return *this;
  // The offset depends on the answer, so a first guess finds the right side of a daylight-saving change.
  const DateTime guess = *this - ZoneOffset(*this);
  // Say the offset goes from one hour to two at 01:00 UTC. Local 01:30 that day, read as UTC,
  // gives two hours and the guess 23:30; the offset there is one hour, so the answer is 00:30.
  return (*this - ZoneOffset(guess)).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
  return kind == DateTimeKind::Local ? *this : (*this + ZoneOffset(*this)).WithKind(DateTimeKind::Local);
}

int64_t DateTime::ToUnixSeconds() const {
  // Dividing before subtracting rounds down on both sides of 1970: half a second before it is -1,
  // not 0.
  return ToUtc().ticks / TimeSpan::kTicksPerSecond - kTicksBefore1970 / TimeSpan::kTicksPerSecond;
}

DateTime DateTime::operator+(TimeSpan span) const {
  // Limiting the span first keeps the sum within 64 bits, so that `FromTicks` can clamp it.
  return FromTicks(ticks + std::clamp(span.Ticks(), -kMaxTicks, kMaxTicks), kind);
}

}  // namespace pelmora
