#pragma once
#include <cstdint>
#include <functional>

// 100-nanosecond intervals of the local date and time, counted from 00:00 on 1 January of
// year 1. Every timer of the save records is stored as such an end time.
using Ticks = int64_t;

// The local clock that every timer reads. Tests replace its source to set "now".
class LocalClock {
 public:
  static constexpr Ticks kTicksPerSecond = 10'000'000;
  // 23:59:59.9999999 on 31 December 9999: the last tick a record may hold.
  static constexpr Ticks kMaxTicks = 3155378975999999999;

  static Ticks Now();
  // `seconds` after `from`, kept within 0..kMaxTicks.
  static Ticks AddSeconds(Ticks from, int64_t seconds);
  // Whole seconds from now until `end`, rounded down and clamped to 0..2147483647.
  static int SecondsUntil(Ticks end);
  // The tick count of a local date and time (proleptic Gregorian calendar).
  static Ticks FromLocalDate(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0);

  // Replaces the system clock; an empty function restores it.
  static void SetSource(std::function<Ticks()> source);
};
