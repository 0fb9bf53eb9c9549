#pragma once
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "data/local_clock.h"

// The shared rules of the hand-built save records: fields joined by one separator character,
// flags as the digits 0 and 1, timers as end times in local-clock ticks with "0" for none.
class SaveRecord {
 public:
  static std::vector<std::string_view> Split(std::string_view text, char separator);

  // A stored flag is true exactly when its field is "1".
  static bool IsSet(std::string_view field) { return field == "1"; }
  static char FlagDigit(bool flag) { return flag ? '1' : '0'; }

  // A decimal int within min..max; otherwise false with the reason in `error`.
  static bool ParseInt(std::string_view field, int& value, std::string& error,
                       int min = INT_MIN, int max = INT_MAX);
  // A stored end time: ticks within 0..LocalClock::kMaxTicks.
  static bool ParseTicks(std::string_view field, Ticks& ticks, std::string& error);
  // "0" when no timer runs, else the end time's ticks.
  static std::string EndTimeText(bool running, Ticks endTime);

  // Stores the record under `key` and flushes the store at once.
  static void Write(const std::string& key, const std::string& record);
  // Keeps a record that did not load cleanly under key + ".bad", so that the next save of the
  // key cannot lose it; it reaches the disk with that save's flush.
  static void KeepBadCopy(const std::string& key, std::string_view record);
};
