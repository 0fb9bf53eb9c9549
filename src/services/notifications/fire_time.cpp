#include "services/notifications/fire_time.h"

#include <ctime>

namespace Vexlo::Notifications::Internal {
namespace {

// Ticks at 00:00 on 1 January 1970.
constexpr Ticks kUnixEpochTicks = 621355968000000000;
constexpr Ticks kTicksPerMilli = 10'000;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t UnixMillisFromLocal(Ticks localTime) {
  const Ticks sinceEpoch = localTime - kUnixEpochTicks;
  const int64_t wallSeconds = FloorDiv(sinceEpoch, LocalClock::kTicksPerSecond);
  const int64_t millisOfSecond =
      (sinceEpoch - wallSeconds * LocalClock::kTicksPerSecond) / kTicksPerMilli;
  // The wall-clock fields, read as if UTC, then placed on the local time line by the C library,
  // which knows the offset of that date.
  const time_t wall = static_cast<time_t>(wallSeconds);
  std::tm fields{};
  gmtime_r(&wall, &fields);
  fields.tm_isdst = -1;
  const time_t instant = mktime(&fields);
  return static_cast<int64_t>(instant) * 1000 + millisOfSecond;
}

}  // namespace Vexlo::Notifications::Internal
