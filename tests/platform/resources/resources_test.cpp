/*
 * Checks the resource loader against the test resource files: loading by path as text, JSON or
 * template, caching, and the answer to missing, malformed or refused paths. Load gives a shared
 * pointer, or null with a log entry for the faults checked here, while TryLoad of a missing file
 * stays silent. ReadFile is tested without the engine fixture, on files written to a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/resources/json_asset.h"
#include "platform/resources/object_template.h"
#include "platform/resources/resources.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::Resources;
using engine::TextAsset;
using testing_support::LogCapture;

class ResourcesTest : public testing_support::EngineTest {};

TEST_F(ResourcesTest, LoadsTextByPathWithoutExtension) {
  auto note = Resources::Load<TextAsset>("Tests/Data/Note");
  ASSERT_NE(nullptr, note);
  EXPECT_EQ("Lap times\n", note->Text());
  // The asset keeps the path it was asked for, without the resource root or the file's extension.
  EXPECT_EQ("Tests/Data/Note", note->Path());
}

TEST_F(ResourcesTest, LoadsParsedJson) {
  auto config = Resources::Load<engine::JsonAsset>("Tests/Data/Config");
  ASSERT_NE(nullptr, config);
  EXPECT_EQ(3, config->Document()["laps"].get<int>());
  EXPECT_EQ("Sprint", config->Document()["name"].get<std::string>());
  // The same file also reads as plain text.
  auto text = Resources::Load<TextAsset>("Tests/Data/Config");
  // The path was loaded as a JsonAsset just before, so the cache must not hand that object out for
  // another type.
  ASSERT_NE(nullptr, text);
  EXPECT_NE(std::string::npos, text->Text().find("Sprint"));
}

TEST_F(ResourcesTest, LoadsAreCached) {
  auto first = Resources::Load<engine::ObjectTemplate>("Tests/Templates/Wheel");
  auto second = Resources::Load<engine::ObjectTemplate>("Tests/Templates/Wheel");
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, second);
  Resources::ClearCache();
  // `first` still owns the old template, so the new one cannot be given the same address, and a
  // different pointer proves that a second object was made.
  EXPECT_NE(first, Resources::Load<engine::ObjectTemplate>("Tests/Templates/Wheel"));
}

TEST_F(ResourcesTest, AMissingPathGivesNoneWithAWarningNamingIt) {
  LogCapture log;
  EXPECT_EQ(nullptr, Resources::Load<TextAsset>("Tests/Data/Nothing"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tests/Data/Nothing"));
}

TEST_F(ResourcesTest, TryLoadGivesNoneQuietly) {
  LogCapture log;
  EXPECT_EQ(nullptr, Resources::TryLoad<TextAsset>("Tests/Data/Nothing"));
  EXPECT_TRUE(log.Lines().empty());
}

class UnsafePathTest : public ResourcesTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnsafePathTest, IsRefused) {
  LogCapture log;
  EXPECT_EQ(nullptr, Resources::Load<TextAsset>(GetParam()));
  // Load could give null merely because no file has a fitting extension. Asking FindFile with
  // these extensions, the empty one included, shows that the path itself is turned down.
  EXPECT_TRUE(Resources::FindFile(GetParam(), {".txt", ".json", ""}).empty());
}

// Each of these names a real file outside the resource root (or inside it by a detour).
INSTANTIATE_TEST_SUITE_P(Paths, UnsafePathTest,
                         testing::Values("../CMakeLists", "Tests/../../CMakeLists", "Tests/../Tests/Data/Note",
                                         "..", "/etc/hostname", "Tests\\Data\\Note", ""));

TEST_F(ResourcesTest, MalformedJsonIsLoggedNamingTheFile) {
  LogCapture log;
  EXPECT_EQ(nullptr, Resources::Load<engine::ObjectTemplate>("Tests/Templates/Broken"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken.json"));
  // Fails as plain JSON too, because the fault lies in the text and not in the shape a template
  // needs.
  EXPECT_EQ(nullptr, Resources::Load<engine::JsonAsset>("Tests/Templates/Broken"));
}

TEST_F(ResourcesTest, ATemplateMustBeAJsonObject) {
  LogCapture log;
  // This file does parse; the refusal comes from the template type, which needs an object at the
  // top.
  EXPECT_EQ(nullptr, Resources::Load<engine::ObjectTemplate>("Tests/Templates/List"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tests/Templates/List"));
  // As plain JSON it is fine.
  EXPECT_NE(nullptr, Resources::Load<engine::JsonAsset>("Tests/Templates/List"));
}

// Files come back byte for byte whatever their size; what cannot be read gives none.
TEST(ReadFileTest, GivesEveryByteOrNone) {
  testing_support::TempDir folder("velmo-read-file");
  std::string large(200000, 'x');
  // Brings in zero bytes and values above 127, such as 133 at i = 133, which a read that stops at
  // a zero or translates text would spoil.
  for (size_t i = 0; i < large.size(); i += 7) large[i] = static_cast<char>(i % 251);
  // The length 4 is given because the literal begins with a zero byte, where the constructor
  // without a length would stop and make an empty string.
  for (const std::string& bytes : {std::string(), std::string("a"), std::string("\0\r\n\0", 4), large}) {
    const std::string file = folder.File("f.bin");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    auto read = Resources::ReadFile(file);
    // Asks whether the file was read, not whether it holds anything: an empty file gives an empty
    // string, while the missing file and the folder below give none.
    ASSERT_TRUE(read) << bytes.size();
    EXPECT_EQ(bytes, *read) << bytes.size();
  }
  EXPECT_FALSE(Resources::ReadFile(folder.File("missing.bin")));
  EXPECT_FALSE(Resources::ReadFile(folder.Path().string()));
}

}  // namespace
