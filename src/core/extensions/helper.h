#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "n0" number format: whole number with group separators and no decimals.
class NumberFormat {
 public:
  explicit NumberFormat(std::string groupSeparator) : groupSeparator_(std::move(groupSeparator)) {}

  // 1234567 gives "1 234 567" with a blank separator, -1500 gives "-1 500".
  std::string N0(int64_t value) const;

 private:
  std::string groupSeparator_;
};

// Text and number helpers shared by the whole game.
class Helper {
 public:
  // The format of every currency, experience and reward text: groups split by one blank.
  static const NumberFormat numberFormatter;

  // English ordinal of a race position: 1st, 2nd, 3rd, 4th, 11th, 21st; n <= 0 has no suffix.
  static std::string IntToOrdinal(int n);
  // Countdown text: "5", "1:05", "1:00:05".
  static std::string SecondsToTimeString(int secs);

  // One flag per character, true exactly for '1'.
  static std::vector<bool> ParseStringToBoolArray(std::string_view text);
  static std::string BoolArrayToString(const std::vector<bool>& flags);

  // Splits at every `delimiter` and parses each part as a decimal int (blanks around it and a
  // leading sign allowed). An empty part, trailing garbage or a value outside int gives none and,
  // when asked, the reason.
  static std::optional<std::vector<int>> ParseStringToIntArray(std::string_view text,
                                                               char delimiter,
                                                               std::string* error = nullptr);
  static std::string IntArrayToString(const std::vector<int>& values, char separator);

  // A decimal int in the form int.Parse takes (surrounding blanks, one sign); false otherwise.
  static bool TryParseInt(std::string_view text, int& value);
  // The same for a 64-bit value.
  static bool TryParseInt64(std::string_view text, int64_t& value);

  // (curr - min) / (max - min), not clamped.
  static float ProgressWithinBounds(float curr, float min, float max);
  // from, from + 1, ..., toExclusive - 1.
  static std::vector<int> GetOrderedIntList(int from, int toExclusive);
};
