#include "services/notifications/fire_time.h"

#include <gtest/gtest.h>

#include "tz_scope.h"

namespace {

using Vexlo::Notifications::Internal::UnixMillisFromLocal;

// Each local time is converted with the offset in force at that time, not today's.
TEST(FireTimeTest, LocalTimesAcrossDaylightSavingChangesInBerlin) {
  TzScope zone("Europe/Berlin");
  const struct {
    int year, month, day, hour, minute;
    int64_t unixSeconds;
  } cases[] = {
      {2027, 3, 27, 17, 0, 1806163200},   // winter time, UTC+1
      {2027, 3, 28, 1, 0, 1806192000},    // an hour before the spring change
      {2027, 3, 28, 3, 0, 1806195600},    // just after it, UTC+2
      {2027, 3, 28, 17, 0, 1806246000},   // summer time
      {2027, 10, 30, 17, 0, 1824908400},  // the day before the autumn change
      {2027, 10, 31, 17, 0, 1824998400},  // winter time again
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnixMillisFromLocal(LocalClock::FromLocalDate(c.year, c.month, c.day, c.hour, c.minute)),
              c.unixSeconds * 1000)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
  }
}

TEST(FireTimeTest, MillisecondsOfTheSecondAreKeptAndFractionsDropped) {
  TzScope zone("UTC");
  const Ticks base = LocalClock::FromLocalDate(2027, 1, 1, 0, 0, 0);
  EXPECT_EQ(UnixMillisFromLocal(base + 1234567), UnixMillisFromLocal(base) + 123);
  EXPECT_EQ(UnixMillisFromLocal(base), int64_t{1798761600} * 1000);
}

}  // namespace
