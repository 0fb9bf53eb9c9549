/*
 * Checks command line parsing, the output paths it names and the usage text. Good lines go through
 * the parser and a small check per case; bad ones must give no result and an error that mentions
 * the offending words. Parsing takes the path options as text, and a separate step then creates
 * the data folder and tries whether it and the log file can be written. The path test works on
 * real files in a temporary folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/command_line.h"

namespace {

using engine::CommandLine;

// A case holds the arguments and a function that looks only at the fields they should have set, so
// each row stays independent of the other options.
struct GoodCase {
  std::string name;
  std::vector<std::string> args;
  std::function<void(const CommandLine&)> check;
  friend void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }
};

class CommandLineTest : public testing::TestWithParam<GoodCase> {};

TEST_P(CommandLineTest, ParsesTheFlag) {
  std::string error;
  auto line = engine::ParseCommandLine(GetParam().args, error);
  // An ASSERT, since the check below reads the parsed line; the parser's own message is shown on
  // failure.
  ASSERT_TRUE(line.has_value()) << error;
  EXPECT_TRUE(error.empty());
  GetParam().check(*line);
}

// The seed 18446744073709551615 is the largest unsigned 64-bit value, so it must not pass through
// a signed or floating type on the way. The data folder with a space in it arrives as one argument
// and must stay whole. Zero frames is a valid count, distinct from giving none.
INSTANTIATE_TEST_SUITE_P(
    Flags, CommandLineTest,
    testing::Values(
        GoodCase{"NothingGivesTheDefaults", {},
                 [](const CommandLine& l) {
                   EXPECT_FALSE(l.headless);
                   EXPECT_FALSE(l.help);
                   EXPECT_TRUE(l.scene.empty());
                   // These stay empty optionals, so the program can tell "not given" from a real
                   // 0.
                   EXPECT_FALSE(l.frames.has_value());
                   EXPECT_FALSE(l.seconds.has_value());
                   EXPECT_FALSE(l.seed.has_value());
                   EXPECT_EQ("editor", l.platform);
                 }},
        GoodCase{"Help", {"--help"}, [](const CommandLine& l) { EXPECT_TRUE(l.help); }},
        GoodCase{"ShortHelp", {"-h"}, [](const CommandLine& l) { EXPECT_TRUE(l.help); }},
        GoodCase{"Headless", {"--headless"}, [](const CommandLine& l) { EXPECT_TRUE(l.headless); }},
        GoodCase{"Scene", {"--scene", "city_velmo"}, [](const CommandLine& l) { EXPECT_EQ("city_velmo", l.scene); }},
        GoodCase{"Frames", {"--frames", "120"}, [](const CommandLine& l) { EXPECT_EQ(120, *l.frames); }},
        GoodCase{"ZeroFrames", {"--frames", "0"}, [](const CommandLine& l) { EXPECT_EQ(0, *l.frames); }},
        GoodCase{"Seconds", {"--seconds", "2.5"}, [](const CommandLine& l) { EXPECT_DOUBLE_EQ(2.5, *l.seconds); }},
        GoodCase{"WholeSeconds", {"--seconds", "3"}, [](const CommandLine& l) { EXPECT_DOUBLE_EQ(3.0, *l.seconds); }},
        GoodCase{"DataDir", {"--data-dir", "/tmp/velmo data"},
                 [](const CommandLine& l) { EXPECT_EQ("/tmp/velmo data", l.dataDir); }},
        GoodCase{"Seed", {"--seed", "18446744073709551615"},
                 [](const CommandLine& l) { EXPECT_EQ(18446744073709551615ull, *l.seed); }},
        GoodCase{"PlatformAndroid", {"--platform", "android"}, [](const CommandLine& l) { EXPECT_EQ("android", l.platform); }},
        GoodCase{"PlatformIos", {"--platform", "ios"}, [](const CommandLine& l) { EXPECT_EQ("ios", l.platform); }},
        GoodCase{"Screenshot", {"--screenshot", "out.png"}, [](const CommandLine& l) { EXPECT_EQ("out.png", l.screenshot); }},
        GoodCase{"Log", {"--log", "run.log"}, [](const CommandLine& l) { EXPECT_EQ("run.log", l.logFile); }},
        GoodCase{"Together",
                 {"--headless", "--scene", "TrackTest", "--frames", "600", "--seed", "7", "--platform", "android"},
                 [](const CommandLine& l) {
                   EXPECT_TRUE(l.headless);
                   EXPECT_EQ("TrackTest", l.scene);
                   EXPECT_EQ(600, *l.frames);
                   EXPECT_EQ(7u, *l.seed);
                   EXPECT_EQ("android", l.platform);
                 }}),
    [](const testing::TestParamInfo<GoodCase>& info) { return info.param.name; });

// messageMentions lists pieces of text that must all appear in the error, which leaves the rest of
// the wording free to change.
struct BadCase {
  std::string name;
  std::vector<std::string> args;
  std::vector<std::string> messageMentions;
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }
};

class BadCommandLineTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLineTest, IsRefusedWithAMessageNamingTheProblem) {
  std::string error;
  EXPECT_FALSE(engine::ParseCommandLine(GetParam().args, error).has_value());
  for (const std::string& word : GetParam().messageMentions) {
    // Prints the whole message beside the missing word, so a failure shows what the parser said.
    EXPECT_NE(std::string::npos, error.find(word)) << "\"" << error << "\" lacks " << word;
  }
}

// A value is missing both at the end of the line and when another flag follows, as in "--scene
// --headless". A single dash is different: "-1" is taken as the value and then refused, so the
// message can quote it. The too-large seed is 2^64, one more than the largest accepted in the good
// cases. A number must use up the whole word, which rules out "12x", and one bad flag refuses the
// line even after good ones.
INSTANTIATE_TEST_SUITE_P(
    Flags, BadCommandLineTest,
    testing::Values(BadCase{"UnknownFlag", {"--fast"}, {"unknown", "--fast"}},
                    BadCase{"StrayWord", {"city_velmo"}, {"city_velmo"}},
                    BadCase{"SceneWithoutName", {"--scene"}, {"missing", "--scene"}},
                    BadCase{"ValueThatIsAFlag", {"--scene", "--headless"}, {"missing", "--scene"}},
                    BadCase{"FramesNotANumber", {"--frames", "ten"}, {"--frames", "ten"}},
                    BadCase{"FramesNegative", {"--frames", "-1"}, {"--frames", "-1"}},
                    BadCase{"FramesFraction", {"--frames", "1.5"}, {"--frames", "1.5"}},
                    BadCase{"FramesTrailingText", {"--frames", "12x"}, {"--frames", "12x"}},
                    BadCase{"SecondsNegative", {"--seconds", "-2"}, {"--seconds", "-2"}},
                    BadCase{"SecondsNotFinite", {"--seconds", "inf"}, {"--seconds", "inf"}},
                    BadCase{"SecondsNaN", {"--seconds", "nan"}, {"--seconds", "nan"}},
                    BadCase{"SeedNegative", {"--seed", "-5"}, {"--seed", "-5"}},
                    BadCase{"SeedTooLarge", {"--seed", "18446744073709551616"}, {"--seed"}},
                    BadCase{"SeedEmpty", {"--seed", ""}, {"--seed"}},
                    BadCase{"UnknownPlatform", {"--platform", "windows"}, {"--platform", "windows"}},
                    BadCase{"DataDirWithoutValue", {"--data-dir"}, {"--data-dir"}},
                    BadCase{"LogWithoutValue", {"--headless", "--log"}, {"--log"}},
                    BadCase{"DataDirEmpty", {"--data-dir", ""}, {"--data-dir", "\"\""}},
                    BadCase{"LogEmpty", {"--log", ""}, {"--log", "\"\""}},
                    BadCase{"BadAfterGood", {"--headless", "--frames", "5", "--bogus"}, {"--bogus"}}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// The data folder is made when missing; one that cannot be made or written, and a log file that
// cannot be written, are bad values.
TEST(OutputPathsTest, AreMadeOrRefusedWithAMessageNamingTheOption) {
  // mkdtemp replaces the six X's in place and creates the folder, so it needs a writable string
  // that ends in them.
  std::string pattern = (std::filesystem::temp_directory_path() / "velmo-paths-XXXXXX").string();
  ASSERT_NE(nullptr, mkdtemp(pattern.data()));
  // Taken after mkdtemp, when the string holds the real folder name.
  const std::string dir = pattern;
  { std::ofstream(dir + "/a-file") << "x"; }
  // A row without mentions must be accepted, and the others must fail with each listed text. The
  // plain file a-file can be neither the data folder nor the parent of one. /proc exists but takes
  // no new files or folders, not even from root, so those rows do not depend on the user's rights.
  const struct {
    std::string dataDir;
    std::string logFile;
    std::vector<std::string> mentions;  // none: accepted
  } cases[] = {
      {dir + "/new/data", dir + "/run.log", {}},
      {"", "", {}},
      {dir + "/a-file", "", {"--data-dir", "a-file"}},
      {dir + "/a-file/data", "", {"--data-dir", "cannot create it"}},
      {"/proc/velmo-data", "", {"--data-dir", "cannot create it"}},
      {"/proc", "", {"--data-dir", "cannot write there"}},
      {"", dir + "/missing/run.log", {"--log", "cannot write it"}},
      {"", "/proc/velmo.log", {"--log", "cannot write it"}},
  };
  for (const auto& c : cases) {
    // A fresh line for each row, so no path is left over from the row before.
    engine::CommandLine line;
    line.dataDir = c.dataDir;
    line.logFile = c.logFile;
    std::string error;
    // The check returns true for usable paths, which is what a row with no mentions expects.
    EXPECT_EQ(c.mentions.empty(), engine::CheckOutputPaths(line, error)) << c.dataDir << c.logFile;
    for (const std::string& word : c.mentions) {
      EXPECT_NE(std::string::npos, error.find(word)) << "\"" << error << "\" lacks " << word;
    }
  }
  // Neither new nor data existed, so parent folders are created as well.
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/new/data"));
  EXPECT_TRUE(std::filesystem::is_empty(dir + "/new/data")) << "the write check leaves nothing";
  // Removes a-file, run.log if the check made it, and the new folders in one go.
  std::filesystem::remove_all(dir);
}

// The flags are listed by hand, so a new one has to be added here to be covered; -h is not looked
// for.
TEST(UsageTextTest, NamesEveryFlag) {
  const std::string usage = engine::UsageText();
  for (const char* flag : {"--headless", "--scene", "--seconds", "--frames", "--data-dir", "--seed", "--platform",
                           "--screenshot", "--log", "--help"}) {
    EXPECT_NE(std::string::npos, usage.find(flag)) << flag;
  }
}

}  // namespace
