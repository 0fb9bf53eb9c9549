/*
 * Checks the text, number, list and vector helpers with fixed inputs and exact expected results.
 * Most of the parsing and formatting tests walk a table in one loop and stream the input into the
 * failure message, so that a failing row can be told from its neighbours. Parsers get good and bad
 * texts, and collection helpers also get empty lists and bad indexes, where a LogCapture counts
 * the errors they report. Where an element is really drawn at random, a generator with a fixed
 * seed is passed in.
 */
#include "core/extensions/helper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/extensions/collection_extensions.h"
#include "core/extensions/printable_extensions.h"
#include "core/extensions/save_text.h"
#include "core/extensions/vector3_helper.h"
#include "support/log_capture.h"

namespace {

using testing_support::LogCapture;

// The last two digits decide before the last one: 11, 12 and 13 take "th", also in 111 and 1011,
// while 21, 101 and 1021 go by their last digit. Zero and negative numbers get no suffix.
TEST(HelperOrdinal, SuffixTable) {
  const struct {
    int n;
    const char* text;
  } cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},    {11, "11th"},
               {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"},  {23, "23rd"},
               {101, "101st"}, {111, "111th"}, {112, "112th"}, {1011, "1011th"},
               {1021, "1021st"}, {0, "0"},     {-3, "-3"}};
  for (const auto& c : cases) EXPECT_EQ(Helper::IntToOrdinal(c.n), c.text) << c.n;
}

// The sign doesn't count as a digit when grouping, so -999 stays whole and -1500 gives "-1 500".
// INT64_MIN needs its own row because its magnitude doesn't fit in int64_t: negating it first
// would overflow.
TEST(HelperNumberFormat, N0GroupsWithABlank) {
  const struct {
    int64_t value;
    const char* text;
  } cases[] = {{0, "0"},          {999, "999"},         {1000, "1 000"},
               {1234567, "1 234 567"}, {-1500, "-1 500"}, {-999, "-999"},
               {INT_MAX, "2 147 483 647"}, {INT64_MIN, "-9 223 372 036 854 775 808"}};
  for (const auto& c : cases) EXPECT_EQ(Helper::numberFormatter.N0(c.value), c.text) << c.value;
}

// Hours and minutes appear only once they are reached, and the fields after the first have two
// digits: 3605 is 1 h, 0 min and 5 s, so "1:00:05". Negative counts aren't split, so -65 stays
// "-65".
TEST(HelperTime, SecondsToTimeString) {
  const struct {
    int secs;
    const char* text;
  } cases[] = {{0, "0"},        {5, "5"},           {59, "59"},         {60, "1:00"},
               {65, "1:05"},    {600, "10:00"},     {3599, "59:59"},    {3600, "1:00:00"},
               {3605, "1:00:05"}, {3665, "1:01:05"}, {36000, "10:00:00"}, {-5, "-5"},
               {-65, "-65"}};
  for (const auto& c : cases) EXPECT_EQ(Helper::SecondsToTimeString(c.secs), c.text) << c.secs;
}

// Blanks around a number and a leading plus are accepted. The last row holds both ends of the int
// range.
TEST(HelperIntArray, ParsesGoodTexts) {
  const struct {
    const char* text;
    char delimiter;
    std::vector<int> values;
  } cases[] = {
      {"1.250.10.3.120.0", '.', {1, 250, 10, 3, 120, 0}},
      {"7", '.', {7}},
      {" 12 ;-4;+5", ';', {12, -4, 5}},
      {"2147483647.-2147483648", '.', {INT_MAX, INT_MIN}},
  };
  for (const auto& c : cases) {
    auto parsed = Helper::ParseStringToIntArray(c.text, c.delimiter);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.values) << c.text;
  }
}

// One bad piece rejects the whole text instead of shortening the list. Empty pieces, characters
// left after the digits, a blank inside a number, a doubled sign and values just past the int
// range are all bad.
TEST(HelperIntArray, RejectsBadTexts) {
  const char* cases[] = {"1..2", "", ".1", "1.", "12a", "a12", "2147483648", "-2147483649",
                         "1.2.x", "- 5", "+-5", "1 2", "0x10", "99999999999999999999"};
  for (const char* text : cases) {
    // Declared inside the loop so that a message from an earlier row can't hide a row that sets
    // none.
    std::string error;
    EXPECT_FALSE(Helper::ParseStringToIntArray(text, '.', &error).has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(HelperIntArray, WritesTheInverse) {
  EXPECT_EQ(Helper::IntArrayToString({1, -2, 30}, '.'), "1.-2.30");
  // An empty list becomes an empty text, which the parser rejects, so this case doesn't survive a
  // round trip.
  EXPECT_EQ(Helper::IntArrayToString({}, '.'), "");
}

TEST(HelperInt64, RangeChecked) {
  int64_t v = 0;
  EXPECT_TRUE(Helper::TryParseInt64("3155378975999999999", v));
  EXPECT_EQ(v, 3155378975999999999LL);
  EXPECT_TRUE(Helper::TryParseInt64("-9223372036854775808", v));
  EXPECT_EQ(v, INT64_MIN);
  // One past INT64_MAX. After a failure only the return value is checked, not what v holds.
  EXPECT_FALSE(Helper::TryParseInt64("9223372036854775808", v));
  EXPECT_FALSE(Helper::TryParseInt64("12.5", v));
}

TEST(HelperBoolArray, OneFlagPerCharacter) {
  // Only the character 1 means true. Others count as false but still take a slot, so the result is
  // as long as the text.
  EXPECT_EQ(Helper::ParseStringToBoolArray("102"), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Helper::ParseStringToBoolArray("1x1 "), (std::vector<bool>{true, false, true, false}));
  EXPECT_TRUE(Helper::ParseStringToBoolArray("").empty());
  EXPECT_EQ(Helper::BoolArrayToString({true, false, true}), "101");
  EXPECT_EQ(Helper::BoolArrayToString(Helper::ParseStringToBoolArray("0110")), "0110");
}

TEST(HelperNumbers, ProgressAndOrderedList) {
  // (15 - 10) / (20 - 10) = 0.5, and for 30 it is 20 / 10 = 2.
  EXPECT_FLOAT_EQ(Helper::ProgressWithinBounds(15, 10, 20), 0.5f);
  EXPECT_FLOAT_EQ(Helper::ProgressWithinBounds(30, 10, 20), 2.0f);  // not clamped
  // The start is included and the end isn't, so equal or reversed bounds give an empty list.
  EXPECT_EQ(Helper::GetOrderedIntList(2, 5), (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(Helper::GetOrderedIntList(5, 5).empty());
  EXPECT_TRUE(Helper::GetOrderedIntList(6, 2).empty());
}

struct Digits : IAppendable {
  std::string& AppendTo(std::string& builder) const override { return builder += "12;"; }
};

TEST(SaveText, BuilderOperations) {
  std::string builder = "1;";
  StringBuilderExtensions::AppendExtended(builder, Digits{});
  EXPECT_EQ(builder, "1;12;");
  EXPECT_EQ(StringBuilderExtensions::RemoveLast(builder), "1;12");
  std::string empty;
  // The empty case needs care in the helper, because std::string::pop_back on an empty string is
  // undefined.
  EXPECT_EQ(StringBuilderExtensions::RemoveLast(empty), "");
  EXPECT_EQ(StringBuilderExtensions::Clear(builder), "");
  EXPECT_EQ(BoolExtensions::ToBit(true), 1);
  EXPECT_EQ(BoolExtensions::ToBit(false), 0);
  EXPECT_STREQ(BoolExtensions::ToYesNoString(true), "YES");
  EXPECT_STREQ(BoolExtensions::ToBitString(false), "0");
}

// The default 0 can't be told from a stored 0, so the logged error is what marks the failure.
TEST(Collections, PopRandomOnEmptyLogsOnceAndGivesDefault) {
  LogCapture log;
  std::vector<int> list;
  EXPECT_EQ(ListExtensions::PopRandom(list), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "List empty while popping"));
}

TEST(Collections, PopRandomTakesEveryElementOnce) {
  engine::Random random(7);
  std::vector<int> list = Helper::GetOrderedIntList(0, 6);
  std::vector<int> seen;
  while (!list.empty()) seen.push_back(ListExtensions::PopRandom(list, random));
  // The draw order depends on the generator. Once sorted, equality with 0 to 5 proves that nothing
  // was lost or popped twice.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, Helper::GetOrderedIntList(0, 6));
}

TEST(Collections, PopOutsideTheListLogs) {
  LogCapture log;
  std::vector<int> list{4, 5, 6};
  EXPECT_EQ(ListExtensions::Pop(list, 1), 5);
  EXPECT_EQ(list, (std::vector<int>{4, 6}));
  // The list has shrunk to {4, 6}, so index 2, valid before the first pop, is now one past the
  // end.
  EXPECT_EQ(ListExtensions::Pop(list, 2), 0);
  EXPECT_EQ(ListExtensions::Pop(list, -1), 0);
  EXPECT_EQ(list, (std::vector<int>{4, 6}));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains("Index out of bounds while popping"));
}

TEST(Collections, GetRandom) {
  // An empty input gives no value here, whereas PopRandom gives a default.
  EXPECT_FALSE(ArrayExtensions::GetRandom(std::vector<int>{}).has_value());
  engine::Random random(3);
  for (int i = 0; i < 20; ++i) {
    auto picked = ArrayExtensions::GetRandom(std::vector<int>{8, 9}, random);
    ASSERT_TRUE(picked.has_value());
    EXPECT_TRUE(*picked == 8 || *picked == 9);
  }
}

TEST(Printables, CollectionTexts) {
  EXPECT_EQ(ArrayExtensions::ToPrintableString(std::vector<int>{1, 2}), "{1, 2}");
  EXPECT_EQ(ArrayExtensions::ToPrintableString(std::vector<int>{}), "{}");
  EXPECT_EQ(ArrayExtensions::ToPrintableString(std::vector<std::vector<int>>{{1}, {2, 3}}),
            "{\n\t{1},\n\t{2, 3}\n}");
  EXPECT_EQ(ListExtensions::ToPrintableString(std::vector<int>{3, 4}), "[3, 4]");
  EXPECT_EQ(ListExtensions::ToPrintableString(std::vector<int>{}), "[]");

  using Extensions::Printables::PrintableExtensions;
  using Extensions::Printables::PrintDir;
  const std::vector<int> items{1, 2};
  // The element type is spelled out because it can't be deduced from nullptr.
  EXPECT_EQ(PrintableExtensions::ToPrintableString<int>(nullptr), "<nullCollection>");
  const std::vector<int> none;
  EXPECT_EQ(PrintableExtensions::ToPrintableString(&none), "{}");
  EXPECT_EQ(PrintableExtensions::ToPrintableString(&items), "{ 1, 2 }");
  EXPECT_EQ(PrintableExtensions::ToPrintableString(&items, PrintDir::Vertical), "{\n  1,\n  2\n}");
  const int one = 1;
  const std::vector<const int*> pointers{&one, nullptr};
  EXPECT_EQ(PrintableExtensions::ToPrintableString(&pointers), "{ 1, null }");
}

TEST(Vector3HelperTest, AngleSignedFollowsTheAxis) {
  const engine::Vector3 x(1, 0, 0), z(0, 0, 1), up(0, 1, 0);
  const float angle = Vector3Helper::AngleSigned(x, z, up);
  EXPECT_NEAR(std::abs(angle), 90.0f, 1e-4f);
  // Swapping the vectors must flip the sign. Which direction counts as positive is left open,
  // since the first result is only compared with its own negative.
  EXPECT_NEAR(Vector3Helper::AngleSigned(z, x, up), -angle, 1e-4f);
  EXPECT_NEAR(Vector3Helper::AngleSigned(x, x, up), 0.0f, 1e-4f);
}

}  // namespace
