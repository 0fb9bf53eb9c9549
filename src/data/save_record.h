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

  // A stored flag is "1" or "0"; anything else is malformed (false, with the reason in `error`),
  // so that a damaged field cannot quietly read as false.
  static bool ParseFlag(std::string_view field, bool& flag, std::string& error);
  // One flag per character, each "1" or "0".
  static bool ParseFlagDigits(std::string_view digits, std::vector<bool>& flags, std::string& error);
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
  // Keeps a record that did not load cleanly under key + ".bad" (".bad.2", ... when an older,
  // different copy holds that name), so that the next save of the key cannot lose it. The store
  // is flushed at once.
  static void KeepBadCopy(const std::string& key, std::string_view record);
};
