/*
 * Checks calendar arithmetic and the stored and ISO forms of DateTime, then the Clock that hands
 * such times out. The Clock tests either simulate a moment or open the clock on a folder, where it
 * keeps a file that ties its time to the device's. The simulated time, the time zone and the
 * opened folder belong to the whole process, so each Clock test sets the moment or folder it needs
 * first.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/main_thread.h"
#include "engine/data/json.h"
#include "engine/storage/files.h"
#include "engine/time/clock.h"
#include "support/temp_folder.h"

namespace pelmora {
namespace {

// Its clocks went forward on 28 March 2027.
void LiveInCentralEurope() {
  // In this notation the sign is reversed: CET-1 is one hour ahead of UTC. Summer time runs from
  // the last Sunday of March to the last Sunday of October.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
}

TEST(DateTime, KeepsEveryTickAndItsKindInTheStoredForm) {
  // A tick is 100 nanoseconds, counted from year 1: 719162 days of 864000000000 ticks. The kind
  // sits above the ticks, and UTC sets bit 62.
  EXPECT_EQ(DateTime(1970, 1, 1).ToBinary(), 621355968000000000);
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToBinary(), 621355968000000000 + (int64_t{1} << 62));
  const DateTime local =
      DateTime::FromBinary(DateTime::FromTicks(639'000'000'000'000'001, DateTimeKind::Local).ToBinary());
  // A double holds numbers of this size only in steps of 128, so the last tick survives only if
  // whole days and seconds are added as integers.
  EXPECT_EQ(local.AddDays(400).AddSeconds(-400 * 86400).Ticks(), 639'000'000'000'000'001);
  EXPECT_EQ(local.AddDays(1).Kind(), DateTimeKind::Local);
}

TEST(DateTime, FollowsTheCalendarAndStopsAtItsEnds) {
  const DateTime evening(2028, 1, 31, 23, 59, 58);
  EXPECT_EQ(evening.DayOfWeek(), Weekday::Monday);
  // A day that the target month lacks becomes its last one: 31 January gives 29 February in a leap
  // year, and 30 November going back.
  EXPECT_EQ(evening.AddMonths(1).ToIso(), "2028-02-29T23:59:58");
  EXPECT_EQ(evening.AddMonths(-2).ToIso(), "2027-11-30T23:59:58");
  EXPECT_EQ(evening.AddSeconds(2.5).ToIso(), "2028-02-01T00:00:00.5000000");
  // 2100 is no leap year, so 31 + 28 + 1 = 60.
  EXPECT_EQ(DateTime(2100, 3, 1).DayOfYear(), 60);
  EXPECT_EQ(evening.AddDays(1e300), DateTime::Max());
  EXPECT_EQ(DateTime().AddDays(-1), DateTime::Min());
  // With all bits set, the part that holds the ticks exceeds the largest date and is cut to it.
  EXPECT_EQ(DateTime::FromBinary(-1).ToIso(), "9999-12-31T23:59:59.9999999");
}

TEST(DateTime, ReadsIsoTextStrictly) {
  EXPECT_EQ(DateTime::ParseIso("2027-03-03"), DateTime(2027, 3, 3));
  EXPECT_EQ(DateTime::ParseIso("2027-03-03T01:00:05.25+02:30")->ToIso(), "2027-03-02T22:30:05.2500000Z");
  for (const char* text : {"", "2027-02-29", "2027-13-01", "2027-3-3", "2027-03-03T24:00", "2027-03-03T12:00:00x"}) {
    EXPECT_FALSE(DateTime::ParseIso(text)) << text;
  }
}

TEST(Clock, MidnightsLieExactlyADayApartAcrossDaylightSaving) {
  LiveInCentralEurope();
  Clock::Simulate(DateTime(2027, 3, 28, 1, 30));
  EXPECT_EQ(Clock::UtcNow().ToIso(), "2027-03-28T00:30:00Z");
  const DateTime stored = DateTime::FromBinary(Clock::Now().Date().ToBinary());
  Clock::Advance(22 * 3600);
  EXPECT_EQ(Clock::Now().ToIso(), "2027-03-29T00:30:00");
  // 01:30 plus 22 hours reads 00:30, as one hour was skipped. The two midnights are 23 real hours
  // apart, but the difference counts the calendar's 24.
  EXPECT_EQ((Clock::Now().Date() - stored).WholeSeconds(), 86400);
}

TEST(Clock, ASimulatedDeviceClockMovesApartFromTheGamesAndThenRunsWithIt) {
  Clock::Simulate(DateTime(2027, 3, 3, 12, 0, 0, DateTimeKind::Utc));
  Clock::MoveDevice(TimeSpan::FromHours(-30));
  Clock::Advance(60);
  EXPECT_EQ(Clock::UtcNow().ToIso(), "2027-03-03T12:01:00Z");
  EXPECT_EQ(Clock::DeviceNow().ToUtc().ToIso(), "2027-03-02T06:01:00Z");
}

TEST(Clock, KeepsItsTieAcrossRunsUntilTheDeviceRestarts) {
  const TempFolder folder;
  const auto daysBehindDevice = [] { return (Clock::DeviceNow().ToUtc() - Clock::UtcNow()).TotalDays(); };
  Clock::Open(folder.Path());
  // The tie is written beside the start; stopping the workers waits for it.
  Workers::Stop();
  Clock::Advance(1e6);
  Json tie = Json::Parse(Files::Read(folder / "clock.json").value()).value();
  // As if the device's clock had been put forward by three days since the tie was made.
  tie.Set("bootTime", DateTime::FromBinary(tie["bootTime"].AsInt64()).AddDays(-3).ToBinary());

  // The change goes into a copy, so tie keeps the real boot's id for the second half. A tie from
  // another boot is dropped, and the clock follows the device again.
  Files::Write(folder / "clock.json", Json(tie).Set("bootId", "an earlier boot").Dump());
  Clock::Open(folder.Path());
  EXPECT_NEAR(daysBehindDevice(), 0, 0.01);
  // The new tie that this start writes must land before the old one is put back.
  Workers::Stop();

  Files::Write(folder / "clock.json", tie.Dump());
  Clock::Open(folder.Path());
  // With the same boot id the tie holds, so the device appears three days ahead and the game's
  // time does not follow it.
  EXPECT_NEAR(daysBehindDevice(), 3, 0.01);
}

}  // namespace
}  // namespace pelmora
