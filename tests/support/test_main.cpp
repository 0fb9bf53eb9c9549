#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/app_paths.h"
#include "platform/base/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests read the committed assets and keep quiet on stderr unless asked.
  engine::AppPaths::SetAssetRoot(VELMO_TEST_ASSET_DIR);
  if (!std::getenv("VELMO_TEST_LOG")) engine::Log::SetStderr(false);
  return RUN_ALL_TESTS();
}
