#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

// The birth-date window's lists and how its choice is read back.
namespace birth_date {

// Today's date on the local clock.
std::chrono::year_month_day LocalToday();

// "01" to "31", "01" to "12", and the years from `thisYear` down to `thisYear` - 150.
std::vector<std::string> DayOptions();
std::vector<std::string> MonthOptions();
std::vector<std::string> YearOptions(int thisYear);

// Text in the form "dd-MM-yyyy" read as a birth date: a real calendar date strictly before
// `today`; none otherwise.
std::optional<std::chrono::year_month_day> Read(const std::string& text, std::chrono::year_month_day today);

// A preset in the form "dd.MM.yyyy"; none when it does not read as a date.
std::optional<std::chrono::year_month_day> ReadPreset(const std::string& text);

}  // namespace birth_date
