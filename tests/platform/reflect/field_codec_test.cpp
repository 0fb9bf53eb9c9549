/*
 * Checks how JSON values are read into typed fields and written back. A table of cases drives one
 * parameterised test: each case parses its text, reads it into a fresh value of one type and
 * compares the printed result, with a fixed marker standing for a refusal. Separate tests cover
 * writing followed by reading, and what a refused read leaves behind in the target.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/reflect/field_codec.h"

namespace {

using engine::Json;

// Stores error messages so that a test can ask whether a refusal was reported. Object references
// resolve to null, as no scene stands behind these reads.
class CollectingContext : public engine::LoadContext {
 public:
  std::vector<std::string> errors;
  std::string_view Source() const override { return "test"; }
  void Error(std::string message) override { errors.push_back(std::move(message)); }
  engine::GameObject* ResolveObject(std::string_view) override { return nullptr; }
};

// The negative enumerator lets a case check that the sign survives reading an enum.
enum class Gear { Reverse = -1, Neutral = 0, First = 1 };

// Turns a value into text, so cases of different types can share one expected string. The branch
// is chosen at compile time, so each type compiles only the code that fits it. Bool needs its own
// branch because the last one would print 1 or 0, and a scoped enum needs the cast because it does
// not convert to a number by itself. Floats print six decimals, so 2 becomes 2.000000.
template <typename T>
std::string Show(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int>(value));
  } else if constexpr (std::is_same_v<T, engine::Vector3>) {
    return std::to_string(value.x) + "," + std::to_string(value.y) + "," + std::to_string(value.z);
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    return std::to_string(value.r) + "," + std::to_string(value.g) + "," + std::to_string(value.b) + "," +
           std::to_string(value.a);
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    std::string out;
    // Each element ends in a semicolon, the last one too, so 1, 2, 3 gives "1;2;3;".
    for (int v : value) out += std::to_string(v) + ";";
    return out;
  } else {
    return std::to_string(value);
  }
}

// Reads the JSON into a fresh T; "<refused>" when the reader says no.
template <typename T>
std::function<std::string(const Json&)> As() {
  // Both returns must have the same type for the lambda's return type to be deduced, hence the
  // explicit std::string around the marker.
  return [](const Json& json) {
    CollectingContext context;
    T value{};
    if (!engine::ReadField(json, value, context)) return std::string("<refused>");
    return Show(value);
  };
}

// The read function hides the target type, which lets cases for int, Color or a list stand in the
// same table.
struct CodecCase {
  std::string name;
  std::string json;
  std::function<std::string(const Json&)> read;
  std::string expected;
  // GoogleTest finds this by argument lookup and prints the case name in its messages instead of
  // the raw bytes of the struct.
  friend void PrintTo(const CodecCase& c, std::ostream* os) { *os << c.name; }
};

class FieldCodecTest : public testing::TestWithParam<CodecCase> {};

TEST_P(FieldCodecTest, ReadsOrRefusesTheValue) {
  EXPECT_EQ(GetParam().expected, GetParam().read(Json::parse(GetParam().json)));
}

// The cases sit around the limits of each type. 5000000000 is beyond a 32-bit int but fits
// int64_t, 300 is beyond a byte, and 1e300 is beyond float but not double. A whole float such as
// 3.0 may become an int, while 2.5 is refused rather than rounded. In the hex colour the last
// pair, 80, is 128 / 255 = 0.501961; a colour of three numbers gets an alpha of 1.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldCodecTest,
    testing::Values(
        CodecCase{"IntFromInteger", "42", As<int>(), "42"},
        CodecCase{"IntFromWholeFloat", "3.0", As<int>(), "3"},
        CodecCase{"IntFromFraction", "2.5", As<int>(), "<refused>"},
        CodecCase{"IntFromText", "\"3\"", As<int>(), "<refused>"},
        CodecCase{"IntTooLarge", "5000000000", As<int>(), "<refused>"},
        CodecCase{"IntTooSmall", "-5000000000", As<int>(), "<refused>"},
        CodecCase{"IntFromHugeFloat", "1e30", As<int>(), "<refused>"},
        CodecCase{"UnsignedFromNegative", "-1", As<unsigned>(), "<refused>"},
        CodecCase{"ByteTooLarge", "300", As<uint8_t>(), "<refused>"},
        CodecCase{"Int64Large", "5000000000", As<int64_t>(), "5000000000"},
        CodecCase{"FloatFromInteger", "2", As<float>(), "2.000000"},
        CodecCase{"FloatOutOfRange", "1e300", As<float>(), "<refused>"},
        CodecCase{"DoubleFromFloat", "1e300", As<double>(), std::to_string(1e300)},
        CodecCase{"FloatFromText", "\"fast\"", As<float>(), "<refused>"},
        CodecCase{"BoolFromBool", "true", As<bool>(), "true"},
        CodecCase{"BoolFromZero", "0", As<bool>(), "false"},
        CodecCase{"BoolFromText", "\"yes\"", As<bool>(), "<refused>"},
        CodecCase{"StringFromString", "\"Player\"", As<std::string>(), "Player"},
        CodecCase{"StringFromNumber", "7", As<std::string>(), "<refused>"},
        CodecCase{"EnumFromInteger", "-1", As<Gear>(), "-1"},
        CodecCase{"Vector3FromThree", "[1, 2.5, -3]", As<engine::Vector3>(), "1.000000,2.500000,-3.000000"},
        CodecCase{"Vector3FromTwo", "[1, 2]", As<engine::Vector3>(), "<refused>"},
        CodecCase{"Vector3FromText", "[1, \"2\", 3]", As<engine::Vector3>(), "<refused>"},
        CodecCase{"Vector3OutOfRange", "[1, 1e300, 3]", As<engine::Vector3>(), "<refused>"},
        CodecCase{"ColorFromHex", "\"#ff000080\"", As<engine::Color>(), "1.000000,0.000000,0.000000,0.501961"},
        CodecCase{"ColorFromThree", "[0.5, 0.25, 0]", As<engine::Color>(), "0.500000,0.250000,0.000000,1.000000"},
        CodecCase{"ColorFromBadHex", "\"#ff00zz\"", As<engine::Color>(), "<refused>"},
        CodecCase{"ListOfInts", "[1, 2, 3]", As<std::vector<int>>(), "1;2;3;"},
        CodecCase{"ListWithABadElement", "[1, 2.5]", As<std::vector<int>>(), "<refused>"},
        CodecCase{"ListFromObject", "{\"a\": 1}", As<std::vector<int>>(), "<refused>"}),
    [](const testing::TestParamInfo<CodecCase>& info) { return info.param.name; });

TEST(FieldCodecRoundTripTest, WrittenValuesReadBackTheSame) {
  // The values written here refer to no game object, so an empty path is enough.
  struct NoSave : engine::SaveContext {
    std::string PathOf(const engine::GameObject*) override { return {}; }
  } save;
  CollectingContext load;
  // These components are exact in binary, which is why the vector can be compared with plain
  // equality.
  const engine::Vector3 v(1.5f, -2.0f, 3.25f);
  engine::Vector3 readV;
  ASSERT_TRUE(engine::ReadField(engine::WriteField(v, save), readV, load));
  EXPECT_EQ(v, readV);
  const engine::Quaternion q = engine::math::Euler(10, 20, 30);
  engine::Quaternion readQ;
  ASSERT_TRUE(engine::ReadField(engine::WriteField(q, save), readQ, load));
  // The quaternion is compared by the angle between the two rotations, which leaves room for
  // rounding.
  EXPECT_NEAR(0.0f, engine::math::Angle(q, readQ), 0.05f);
  const std::vector<std::string> names{"a", "b"};
  std::vector<std::string> readNames;
  ASSERT_TRUE(engine::ReadField(engine::WriteField(names, save), readNames, load));
  EXPECT_EQ(names, readNames);
}

TEST(FieldCodecTest, ARefusedValueLeavesTheFieldAsItWas) {
  CollectingContext context;
  int laps = 3;
  EXPECT_FALSE(engine::ReadField(Json::parse("5000000000"), laps, context));
  EXPECT_EQ(3, laps);
  engine::Vector2 point(4, 5);
  // The first element is valid and only the second fails, so a reader that stored elements as it
  // went would leave a 1 in the point. The list below checks the same for a container that already
  // has content.
  EXPECT_FALSE(engine::ReadField(Json::parse("[1, \"x\"]"), point, context));
  EXPECT_EQ(engine::Vector2(4, 5), point);
  std::vector<int> list{9};
  EXPECT_FALSE(engine::ReadField(Json::parse("[1, \"x\"]"), list, context));
  EXPECT_EQ((std::vector<int>{9}), list);
  EXPECT_FALSE(context.errors.empty());
}

}  // namespace
