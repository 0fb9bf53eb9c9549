/*
 * Converts numbers, times and flags to text and back, with no state but one constant formatter.
 * Both integer parsers run through one template, and the int list parser reaches it through
 * TryParseInt, so a change to the accepted form reaches all three. Failure is reported by the
 * return value, not by an exception.
 */
#include "core/extensions/helper.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/base/log.h"

namespace {

// A fixed set of characters, so the current locale has no influence on parsing.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text and is valid only as long as that text is.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole trimmed text must be one number; on false, `value` is left untouched.
template <typename Int>
bool ParseDecimal(std::string_view text, Int& value) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    // Only one sign is taken off. from_chars accepts neither a sign for an unsigned type nor
    // leading blanks, so "--5" and "- 5" both fail below.
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  // Parse the magnitude unsigned so that the most negative value still fits.
  using Unsigned = std::make_unsigned_t<Int>;
  Unsigned magnitude = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, magnitude);
  // No digits or an overflow sets `ec`; trailing text, as in "12a", leaves `ptr` short of the end.
  if (ec != std::errc() || ptr != end) return false;
  // For a 32-bit int the limit is 2147483647, or 2147483648 after a minus.
  const Unsigned limit = negative ? Unsigned(std::numeric_limits<Int>::max()) + 1u
                                  : Unsigned(std::numeric_limits<Int>::max());
  if (magnitude > limit) return false;
  // Negated while unsigned, where wrapping is well defined: for -5 in 32 bits, 0 - 5 gives
  // 4294967291, which converts to -5.
  value = negative ? static_cast<Int>(Unsigned(0) - magnitude) : static_cast<Int>(magnitude);
  return true;
}

}  // namespace

const NumberFormat Helper::numberFormatter{" "};

std::string NumberFormat::N0(int64_t value) const {
  const bool negative = value < 0;
  // Work on the unsigned magnitude so that the most negative value has one too.
  uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(value) : uint64_t(value);
  std::string digits = std::to_string(magnitude);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in front of a digit when the digits from there to the end are a multiple of
    // three: in "1234567" at i = 1 (6 left) and i = 4 (3 left). The test on i keeps "123456" from
    // starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += groupSeparator_;
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string Helper::IntToOrdinal(int n) {
  if (n <= 0) return std::to_string(n);
  const int lastTwo = n % 100;
  const char* suffix = "th";
  // 11, 12 and 13 keep "th" in every hundred: 112 has 12 as its last two digits and gives "112th",
  // while 122 has 22 and gives "122nd".
  if (lastTwo < 11 || lastTwo > 13) {
    switch (n % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(n) + suffix;
}

std::string Helper::SecondsToTimeString(int secs) {
  // Negative values leave here too, as plain numbers: -5 gives "-5".
  if (secs < 60) return std::to_string(secs);
  // Formatted in one go: "0" + std::to_string(...) trips a false -Wrestrict in GCC 12 at -O3.
  char text[32];
  if (secs < 3600) {
    std::snprintf(text, sizeof text, "%d:%02d", secs / 60, secs % 60);
  } else {
    // 3725 gives 1 hour, 125 / 60 = 2 minutes and 5 seconds: "1:02:05".
    std::snprintf(text, sizeof text, "%d:%02d:%02d", secs / 3600, secs % 3600 / 60, secs % 60);
  }
  return text;
}

std::vector<bool> Helper::ParseStringToBoolArray(std::string_view text) {
  std::vector<bool> flags;
  flags.reserve(text.size());
  // Every character yields a flag, blanks and separators included, so the result is as long as the
  // text.
  for (char c : text) flags.push_back(c == '1');
  return flags;
}

std::string Helper::BoolArrayToString(const std::vector<bool>& flags) {
  std::string out;
  out.reserve(flags.size());
  for (bool flag : flags) out += flag ? '1' : '0';
  return out;
}

std::optional<std::vector<int>> Helper::ParseStringToIntArray(std::string_view text,
                                                              char delimiter,
                                                              std::string* error) {
  std::vector<int> values;
  size_t start = 0;
  for (;;) {
    // An empty text still counts as one empty part and so fails, instead of giving an empty list.
    // "1," fails at part 2 in the same way.
    const size_t end = text.find(delimiter, start);
    const std::string_view part =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    int value = 0;
    if (!TryParseInt(part, value)) {
      if (error) {
        *error = engine::Str("part ", values.size() + 1, " is not a whole number: \"", part, "\"");
      }
      return std::nullopt;
    }
    values.push_back(value);
    if (end == std::string_view::npos) break;
    // At most the text's length, which substr still accepts and answers with an empty part.
    start = end + 1;
  }
  return values;
}

std::string Helper::IntArrayToString(const std::vector<int>& values, char separator) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += separator;
    out += std::to_string(values[i]);
  }
  return out;
}

bool Helper::TryParseInt(std::string_view text, int& value) { return ParseDecimal(text, value); }

bool Helper::TryParseInt64(std::string_view text, int64_t& value) {
  return ParseDecimal(text, value);
}

float Helper::ProgressWithinBounds(float curr, float min, float max) {
  // Needs `max` to differ from `min`. With bounds 10 and 20, 15 gives 0.5 and 25 gives 1.5.
  return (curr - min) / (max - min);
}

std::vector<int> Helper::GetOrderedIntList(int from, int toExclusive) {
  std::vector<int> list;
  // From 2 to 5 gives 2, 3, 4; a start at or past the end gives an empty list.
  for (int64_t i = from; i < toExclusive; ++i) list.push_back(static_cast<int>(i));
  return list;
}
