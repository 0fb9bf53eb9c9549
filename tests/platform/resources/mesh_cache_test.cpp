/*
 * Checks that a binary mesh cache gives the same arrays as the OBJ text it was made from, and that
 * a cache which is damaged or belongs to another OBJ is refused with a reason. Stored pairs are
 * read through ParseObj and ReadMeshCache and compared; then the fixture loads one good pair, and
 * the tests spoil copies of it case by case. The last tests write files into a temporary folder
 * and go through LoadMeshFile, which chooses between cache and OBJ and logs why it passed over a
 * cache.
 */
#include "platform/resources/mesh_cache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/resources/resources.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An unreadable file gives an empty string, so a missing cache shows up in ReadMeshCache as one
// shorter than its header and fails the test with that reason.
std::string ReadAll(const fs::path& file) {
  auto text = Resources::ReadFile(file.string());
  return text ? *text : std::string();
}

// The folder is made first because an ofstream creates no directories. The stream is a temporary,
// so the file is flushed and closed when the statement ends, before a loader opens it.
void WriteAll(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The same arrays bit for bit: the cache must give the race exactly the mesh the OBJ gives.
void ExpectSameMesh(const MeshData& expected, const MeshData& actual, const std::string& what) {
  // Sizes are compared first so that memcmp cannot run past the shorter array, and empty arrays
  // skip it because their data() may be null. Bytes are stricter than ==: 0.0 and -0.0 differ
  // here.
  auto same = [](const auto& a, const auto& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
  };
  EXPECT_TRUE(same(expected.positions, actual.positions)) << what << ": positions";
  EXPECT_TRUE(same(expected.normals, actual.normals)) << what << ": normals";
  EXPECT_TRUE(same(expected.uvs, actual.uvs)) << what << ": uvs";
  EXPECT_TRUE(same(expected.colors, actual.colors)) << what << ": colours";
  EXPECT_EQ(expected.indices, actual.indices) << what << ": indices";
}

// Every committed cache, and the tricky OBJ files of this folder, read as their OBJ reads.
TEST(MeshCacheTest, EveryCacheHoldsWhatItsObjHolds) {
  int compared = 0;
  for (const fs::path& root : {fs::path(VELMO_ASSET_DIR), fs::path(VELMO_SOURCE_DIR) / "tests/platform/resources/data"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().extension() != ".obj") continue;
      const std::string name = entry.path().lexically_relative(root).string();
      const std::string obj = ReadAll(entry.path());
      std::string reason;
      auto fromObj = ParseObj(obj, &reason);
      ASSERT_TRUE(fromObj) << name << ": " << reason;
      // The cache lies beside its OBJ with ".mesh" added to the full name, as in a.obj.mesh. An
      // OBJ without one fails the test at the next line.
      auto fromCache = ReadMeshCache(ReadAll(entry.path().string() + ".mesh"), obj, &reason);
      ASSERT_TRUE(fromCache) << name << ": " << reason;
      ExpectSameMesh(*fromObj, *fromCache, name);
      ++compared;
    }
  }
  // Keeps a wrong folder or an empty walk from passing unnoticed: at least four pairs must have
  // been compared.
  EXPECT_GT(compared, 3);
}

// Little-endian words of the header, as the tool writes them.
void PutWord(std::string& bytes, size_t at, uint32_t value) { std::memcpy(bytes.data() + at, &value, 4); }

// Holds one OBJ and its cache, shown to be a valid pair before each test, so a later refusal can
// only come from the damage done to the copies.
class BrokenCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    const fs::path file = fs::path(VELMO_SOURCE_DIR) / "tests/platform/resources/data/meshes/fanned_colours.obj";
    obj = ReadAll(file);
    cache = ReadAll(file.string() + ".mesh");
    ASSERT_FALSE(obj.empty());
    std::string reason;
    ASSERT_TRUE(ReadMeshCache(cache, obj, &reason)) << reason;
  }

  std::string obj, cache;
};

TEST_F(BrokenCacheTest, IsRefusedWithItsReason) {
  // PutWord hits the version at 4, the flags at 16, the vertex count at 20 and the index count at
  // 24; the indices end the file, so size - 4 is the last one. A cut to 20 bytes fails as too
  // short for the header, while one to 28 gets past that check and fails on the length its counts
  // call for.
  const struct {
    const char* name;
    std::function<void(std::string& cache, std::string& obj)> damage;
    const char* reason;
  } cases[] = {
      {"empty", [](std::string& c, std::string&) { c.clear(); }, "shorter than its header"},
      {"cut in the header", [](std::string& c, std::string&) { c.resize(20); }, "shorter than its header"},
      {"cut in the arrays", [](std::string& c, std::string&) { c.resize(c.size() - 1); }, "bytes where its counts make"},
      {"trailing bytes", [](std::string& c, std::string&) { c += '\0'; }, "bytes where its counts make"},
      {"header only", [](std::string& c, std::string&) { c.resize(28); }, "bytes where its counts make"},
      {"another format", [](std::string& c, std::string&) { c[0] = 'X'; }, "not a mesh cache"},
      {"a later version", [](std::string& c, std::string&) { PutWord(c, 4, 2); }, "version 2 is not read here"},
      {"unknown flags", [](std::string& c, std::string&) { PutWord(c, 16, 0x17); }, "unknown flags"},
      {"vertex count past the data", [](std::string& c, std::string&) { PutWord(c, 20, 0xFFFFFFFF); },
       "bytes where its counts make"},
      {"index count not in threes", [](std::string& c, std::string&) { PutWord(c, 24, 8); }, "not a multiple of 3"},
      {"index past the vertices",
       [](std::string& c, std::string&) { PutWord(c, c.size() - 4, 4); }, "index 4 past the vertices"},
      {"huge index", [](std::string& c, std::string&) { PutWord(c, c.size() - 4, 0xFFFFFFFF); }, "past the vertices"},
      {"OBJ edited, same size", [](std::string&, std::string& o) { o[o.size() - 1] = '2'; }, "made from another OBJ"},
      {"OBJ grown", [](std::string&, std::string& o) { o += "\n"; }, "made from another OBJ"},
  };
  for (const auto& c : cases) {
    std::string brokenCache = cache, changedObj = obj;
    c.damage(brokenCache, changedObj);
    std::string reason;
    EXPECT_FALSE(ReadMeshCache(brokenCache, changedObj, &reason)) << c.name;
    // Looked up as a part of the reason, because the full text can carry numbers, such as the byte
    // count in front of "bytes where its counts make".
    EXPECT_NE(std::string::npos, reason.find(c.reason)) << c.name << ": " << reason;
  }
}

TEST_F(BrokenCacheTest, EveryCutIsRefused) {
  // Tries each proper prefix, from no bytes to one byte short, so a cut that falls exactly between
  // two arrays is covered as well.
  for (size_t size = 0; size < cache.size(); ++size) {
    std::string reason;
    EXPECT_FALSE(ReadMeshCache(cache.substr(0, size), obj, &reason)) << size;
  }
}

// The loaders read the OBJ when the cache beside it is missing or unusable, and say which.
TEST_F(BrokenCacheTest, LoadingFallsBackToTheObj) {
  testing_support::TempDir folder("velmo-mesh-cache");
  std::string reason;
  auto expected = ParseObj(obj, &reason);
  ASSERT_TRUE(expected) << reason;
  // The cut case keeps 40 bytes, enough to pass the header check and fail on the length. The stale
  // case changes four bytes at 12 without changing the length and is refused as made from another
  // OBJ, so those bytes tie the cache to its source.
  const struct {
    const char* name;
    std::string cache;  // none written when empty
    const char* warning;
  } cases[] = {
      {"whole", cache, nullptr},
      {"missing", "", nullptr},
      {"cut", cache.substr(0, 40), "Mesh cache of Models/Quad not used (40 bytes where its counts make"},
      {"stale", std::string(cache).replace(12, 4, "abcd"), "Mesh cache of Models/Quad not used (made from another OBJ); reading the OBJ"},
  };
  for (const auto& c : cases) {
    const fs::path file = folder.Path() / "Models/Quad.obj";
    WriteAll(file, obj);
    // All cases share the same two paths, so the cache of "whole" must be gone before "missing"
    // runs. In the first round there is nothing to remove, which makes fs::remove return false,
    // not throw.
    fs::remove(file.string() + ".mesh");
    if (!c.cache.empty()) WriteAll(file.string() + ".mesh", c.cache);
    testing_support::LogCapture log;
    auto mesh = LoadMeshFile(file.string(), "Models/Quad");
    ASSERT_TRUE(mesh) << c.name;
    ExpectSameMesh(*expected, *mesh, c.name);
    if (c.warning) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.name;
    } else {
      // A missing cache is an ordinary state and stays quiet; a warning is due when a cache is
      // there but refused.
      EXPECT_EQ(0u, log.Count(LogLevel::Warning)) << c.name;
    }
  }
}

TEST(MeshCacheLoadTest, ABrokenObjBehindABrokenCacheGivesNone) {
  testing_support::TempDir folder("velmo-mesh-cache");
  const fs::path file = folder.Path() / "Bad.obj";
  WriteAll(file, "v 0 0 0\nf 1 2 3\n");
  WriteAll(file.string() + ".mesh", "VMSH");
  testing_support::LogCapture log;
  EXPECT_FALSE(LoadMeshFile(file.string(), "Bad"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Mesh cache of Bad not used (shorter than its header)"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Resources] Mesh Bad: line 2: bad face corner"));
  EXPECT_FALSE(LoadMeshFile((folder.Path() / "Missing.obj").string(), "Missing"));
}

}  // namespace
}  // namespace engine
