/*
 * Supplies "now" in local ticks, from the system or from a replaced source, and does the clamped
 * arithmetic that timers need. Now() asks the source on each call, so replacing it affects running
 * timers at once.
 */
#include "data/local_clock.h"

#include "platform/base/global_state.h"

#include <chrono>
#include <climits>
#include <ctime>

namespace {

// Ticks at 00:00 on 1 January 1970.
constexpr Ticks kUnixEpochTicks = 621355968000000000;

// Built on first use, so that code running during static initialisation finds it constructed.
std::function<Ticks()>& Source() {
  static std::function<Ticks()> source;
  return source;
}

Ticks SystemNow() {
  using namespace std::chrono;
  const int64_t micros =
      duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  const time_t seconds = static_cast<time_t>(micros / 1'000'000);
  std::tm local{};
  localtime_r(&seconds, &local);
  // A microsecond is 10 ticks. The zone offset is in seconds east of UTC, so UTC+1 adds 3600 *
  // 10,000,000 ticks.
  return kUnixEpochTicks + micros * 10 + static_cast<int64_t>(local.tm_gmtoff) * LocalClock::kTicksPerSecond;
}

// Days from 1 January 1970 to the given civil date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Counts January and February as part of the previous year, which puts the leap day last. For 1
  // January 1970, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and the result is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

}  // namespace

Ticks LocalClock::Now() {
  const auto& source = Source();
  return source ? source() : SystemNow();
}

Ticks LocalClock::AddSeconds(Ticks from, int64_t seconds) {
  // Both stay far inside int64 here: ticks are at most ~3.2e18 and seconds are clamped first.
  constexpr int64_t kMaxSeconds = kMaxTicks / kTicksPerSecond + 1;
  // Clamped before the multiplication, which a huge count would overflow. The extra second in the
  // limit still carries a start of 0 past kMaxTicks, so the result is capped there.
  if (seconds > kMaxSeconds) seconds = kMaxSeconds;
  if (seconds < -kMaxSeconds) seconds = -kMaxSeconds;
  const Ticks result = from + seconds * kTicksPerSecond;
  if (result < 0) return 0;
  if (result > kMaxTicks) return kMaxTicks;
  return result;
}

int LocalClock::SecondsUntil(Ticks end) {
  const Ticks left = end - Now();
  if (left <= 0) return 0;
  // The last partial second counts as 0: 19,999,999 ticks give 1, 9,999,999 give 0.
  const int64_t seconds = left / kTicksPerSecond;
  return seconds > INT_MAX ? INT_MAX : static_cast<int>(seconds);
}

Ticks LocalClock::FromLocalDate(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  const int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
  return kUnixEpochTicks + seconds * kTicksPerSecond;
}

void LocalClock::SetSource(std::function<Ticks()> source) { Source() = std::move(source); }

namespace {
const engine::GlobalState::SignUp reset([] {
  LocalClock::SetSource(nullptr);
});
}  // namespace
