/*
 * Feeds 3000 mutated copies of one parameter document to ParameterConfig::FromJson and checks that
 * each is either refused with an error text or survives being written and read again with equal
 * parameters.
 */
#include <gtest/gtest.h>

#include "ads/document_mutator.h"
#include "ads/parameters/parameter_config.h"
#include "ads/parameters/parameter_manager.h"

namespace {

TEST(ParameterMutationTest, BrokenDocumentsNeverCrashTheReader) {
  const std::string document = R"({"parameters": {"esrb": "E", "url_ad_tag_config": "https://a.test/x",
      "apprater_kind": "0", "apprater_enabled": "true"}, "extra": [1, {"x": null}]})";
  ads_test::DocumentMutator mutator(20261229);
  int readable = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string broken = mutator.Mutate(document);
    std::string error;
    auto config = ParameterConfig::FromJson(broken, &error);
    if (!config) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    ++readable;
    // What was read writes back and reads again to the same parameters.
    auto again = ParameterConfig::FromJson(config->ToJson());
    ASSERT_TRUE(again) << broken;
    EXPECT_EQ(again->Params(), config->Params());
    // The result is ignored; the call only has to return for text of this kind.
    ParameterManager::IsSafePlatformName(broken);
  }
  // Without this the test would also pass if every mutation were refused and no round trip ever
  // ran.
  EXPECT_GT(readable, 0);
}

}  // namespace
