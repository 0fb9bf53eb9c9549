/*
 * Produces the texts for the day, month and year lists and reads a chosen or preset date back from
 * text. Both readers share one fixed-width parser and differ in the separator; only Read also
 * compares the date with today. The two-digit padding of the lists and the fixed positions in the
 * parser depend on each other and must change together.
 */
#include "ads/consent_screens/birth_date.h"

#include <cctype>
#include <ctime>

namespace birth_date {
namespace {

std::string TwoDigits(int n) {
  std::string digits = std::to_string(n);
  // Turns 7 into "07", so a joined date always has ten characters.
  if (n >= 0 && n < 10) digits.insert(0, 1, '0');
  return digits;
}

// Exactly `count` digits at `at`.
std::optional<int> Digits(const std::string& text, size_t at, size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    // Callers ask for at most four digits, so the value cannot exceed 9999.
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::optional<std::chrono::year_month_day> ReadWith(const std::string& text, char separator) {
  // The length is tested first, which makes the two separator positions valid to read.
  if (text.size() != 10 || text[2] != separator || text[5] != separator) return std::nullopt;
  const auto day = Digits(text, 0, 2), month = Digits(text, 3, 2), year = Digits(text, 6, 4);
  if (!day || !month || !year) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                         std::chrono::day(static_cast<unsigned>(*day))};
  // Catches days the month does not have, such as 31 February.
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace

std::chrono::year_month_day LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from zero.
  return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                     std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                     std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

std::vector<std::string> DayOptions() {
  std::vector<std::string> days;
  for (int d = 1; d <= 31; ++d) days.push_back(TwoDigits(d));
  return days;
}

std::vector<std::string> MonthOptions() {
  std::vector<std::string> months;
  for (int m = 1; m <= 12; ++m) months.push_back(TwoDigits(m));
  return months;
}

std::vector<std::string> YearOptions(int thisYear) {
  std::vector<std::string> years;
  // Both ends are included, which gives 151 entries with this year at position 0.
  for (int y = thisYear; y >= thisYear - 150; --y) years.push_back(std::to_string(y));
  return years;
}

std::optional<std::chrono::year_month_day> Read(const std::string& text, std::chrono::year_month_day today) {
  const auto date = ReadWith(text, '-');
  // Today itself is refused too; yesterday is the latest date accepted.
  if (!date || std::chrono::sys_days(*date) >= std::chrono::sys_days(today)) return std::nullopt;
  return date;
}

std::optional<std::chrono::year_month_day> ReadPreset(const std::string& text) { return ReadWith(text, '.'); }

}  // namespace birth_date
