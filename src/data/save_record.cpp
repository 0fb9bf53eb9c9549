#include "data/save_record.h"

#include <utility>

#include "core/extensions/helper.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

std::vector<std::string_view> SaveRecord::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool SaveRecord::ParseFlag(std::string_view field, bool& flag, std::string& error) {
  if (field != "0" && field != "1") {
    error = engine::Str("flag \"", field, "\" is neither 0 nor 1");
    return false;
  }
  flag = field == "1";
  return true;
}

bool SaveRecord::ParseFlagDigits(std::string_view digits, std::vector<bool>& flags,
                                 std::string& error) {
  std::vector<bool> parsed;
  parsed.reserve(digits.size());
  for (char digit : digits) {
    if (digit != '0' && digit != '1') {
      error = engine::Str("flag digits \"", digits, "\" hold something other than 0 and 1");
      return false;
    }
    parsed.push_back(digit == '1');
  }
  flags = std::move(parsed);
  return true;
}

bool SaveRecord::ParseInt(std::string_view field, int& value, std::string& error, int min,
                          int max) {
  int parsed = 0;
  if (!Helper::TryParseInt(field, parsed)) {
    error = engine::Str("\"", field, "\" is not a whole number");
    return false;
  }
  if (parsed < min || parsed > max) {
    error = engine::Str(parsed, " is outside ", min, "..", max);
    return false;
  }
  value = parsed;
  return true;
}

bool SaveRecord::ParseTicks(std::string_view field, Ticks& ticks, std::string& error) {
  int64_t parsed = 0;
  if (!Helper::TryParseInt64(field, parsed)) {
    error = engine::Str("\"", field, "\" is not a tick count");
    return false;
  }
  if (parsed < 0 || parsed > LocalClock::kMaxTicks) {
    error = engine::Str("tick count ", parsed, " lies outside the calendar");
    return false;
  }
  ticks = parsed;
  return true;
}

std::string SaveRecord::EndTimeText(bool running, Ticks endTime) {
  return running ? std::to_string(endTime) : "0";
}

void SaveRecord::Write(const std::string& key, const std::string& record) {
  engine::KeyValueStore& store = engine::Store::Get();
  store.SetString(key, record);
  if (!store.Save()) {
    engine::Log::Warning(engine::Str("[SaveRecord] The store could not be written after saving ", key,
                                     "; it stays pending"));
  }
}

void SaveRecord::KeepBadCopy(const std::string& key, std::string_view record) {
  engine::KeyValueStore& store = engine::Store::Get();
  std::string copyKey = key + ".bad";
  for (int n = 2; store.HasKey(copyKey); ++n) {
    if (store.GetString(copyKey) == record) return;  // kept at an earlier launch
    copyKey = engine::Str(key, ".bad.", n);
  }
  engine::Log::Warning(engine::Str("[SaveRecord] Keeping the unreadable record of ", key, " under ",
                                   copyKey));
  store.SetString(copyKey, std::string(record));
  if (!store.Save()) {
    engine::Log::Warning("[SaveRecord] The store could not be written after keeping " + copyKey +
                         "; it stays pending");
  }
}
