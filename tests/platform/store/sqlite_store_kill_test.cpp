// A writer killed at any moment, mid-save included, leaves one whole generation on disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/base/random.h"
#include "platform/store/sqlite_key_value_store.h"
#include "store_test_files.h"
#include "support/log_capture.h"

namespace {

using engine::SqliteKeyValueStore;

// Each save carries three values for each of these indexes, 600 in all, plus the generation
// counter and the marker, so a save that landed only in part would show up as a mix.
constexpr int kKeys = 200;
constexpr int kRounds = 8;

// Both numbers are in the text, so a value left over from another generation or stored under
// another key fails the comparison: Text(3, 7) is "3:7" followed by sixty dots.
std::string Text(int generation, int i) {
  return std::to_string(generation) + ":" + std::to_string(i) + std::string(60, '.');
}

// Runs in the child until killed: every save moves all keys to the next generation, drops the
// previous generation's marker and adds its own.
[[noreturn]] void WriteGenerations(const std::string& path) {
  SqliteKeyValueStore store(path);
  // Carries on from the last generation the previous child got to disk; 0 stands for a file in
  // which no save has finished.
  int generation = store.GetInt("generation");
  // The parent kills within 160 ms, so this limit matters when a failed assertion leaves the child
  // running: it then ends by itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    ++generation;
    store.SetInt("generation", generation);
    for (int i = 0; i < kKeys; ++i) {
      const std::string n = std::to_string(i);
      store.SetInt("int" + n, generation);
      // A quarter is an exact binary fraction, so the reader can compare these floats with != at
      // the generation numbers reached here.
      store.SetFloat("float" + n, static_cast<float>(generation) + 0.25f);
      store.SetString("text" + n, Text(generation, i));
    }
    store.DeleteKey("marker" + std::to_string(generation - 1));
    store.SetInt("marker" + std::to_string(generation), 1);
    // _exit skips the exit handlers and static destructors that the child inherited from the test
    // process. The parent sees a normal exit instead of SIGKILL and reports the status.
    if (!store.Save()) _exit(2);
  }
  _exit(3);
}

// Counts differences into one number, so a torn file gives one failure rather than hundreds. At
// generation 0 no save has finished and none of the keys may exist.
void ExpectOneGeneration(const SqliteKeyValueStore& store, int generation) {
  int mismatches = 0;
  for (int i = 0; i < kKeys; ++i) {
    const std::string n = std::to_string(i);
    if (generation == 0) {
      mismatches += store.HasKey("int" + n) + store.HasKey("float" + n) + store.HasKey("text" + n);
      continue;
    }
    // The defaults of -1 match no generation, so a missing key counts as a mismatch too.
    mismatches += store.GetInt("int" + n, -1) != generation;
    mismatches += store.GetFloat("float" + n, -1.0f) != static_cast<float>(generation) + 0.25f;
    mismatches += store.GetString("text" + n) != Text(generation, i);
  }
  EXPECT_EQ(0, mismatches) << "generation " << generation;
  if (generation > 0) {
    EXPECT_TRUE(store.HasKey("marker" + std::to_string(generation)));
    // The delete belongs to the same save as the writes, so the old marker must be gone whenever
    // the new one is there.
    EXPECT_FALSE(store.HasKey("marker" + std::to_string(generation - 1)));
  }
}

TEST(KilledMidSave, EveryKillLeavesACompleteGeneration) {
  store_test::TempDir dir;
  const std::string path = dir.File("store.db");
  engine::Random random(2024);
  int lastGeneration = 0;

  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const pid_t child = fork();
    ASSERT_NE(-1, child);
    // WriteGenerations does not return, which keeps the child out of the rest of the test.
    if (child == 0) WriteGenerations(path);

    std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(15, 160)));
    ASSERT_EQ(0, kill(child, SIGKILL));
    int status = 0;
    // Once the child is reaped the process is gone and its file locks with it, so the store below
    // opens a file nobody else is writing.
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself with status " << status;

    // Must exist before the store, so that errors logged while opening the file are counted.
    testing_support::LogCapture log;
    SqliteKeyValueStore store(path);
    EXPECT_EQ(0u, log.Count(engine::LogLevel::Error));
    const int generation = store.GetInt("generation");
    EXPECT_GE(generation, lastGeneration);
    ExpectOneGeneration(store, generation);
    lastGeneration = generation;
  }
  // A file that stayed at generation 0 would pass all the checks in the loop.
  EXPECT_GT(lastGeneration, kRounds) << "too few saves finished to tell anything";
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));
}

}  // namespace
