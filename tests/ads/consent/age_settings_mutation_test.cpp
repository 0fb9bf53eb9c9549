/*
 * Feeds mutated copies of one settings document to the parser alone and then, as cached files, to
 * the gate's offline start. The parser may refuse a copy but must say why; the gate must end with
 * settings regardless.
 */
#include <gtest/gtest.h>

#include "ads/consent/age_gate_fixture.h"
#include "ads/consent/age_tag_config.h"
#include "ads/document_mutator.h"

namespace {

const char* kDocument = R"({"SystemEnabled": true, "AutoComplite": true,
    "TagForChildDirectedTreatment": 13, "tag_for_under_age_of_consent": 13,
    "DefaultDate": "24.05.1998", "DefaultAge": 21, "ESRB": "E",
    "Scenarios": {"age<rating": "user_age", "age=rating": "user_age", "age>rating": "content_rating"}})";

TEST(AgeSettingsMutationTest, BrokenDocumentsNeverCrashTheMapping) {
  ads_test::DocumentMutator mutator(1998);
  int mapped = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string broken = mutator.Mutate(kDocument);
    std::string error;
    auto config = ParseAgeTagConfig(broken, &error);
    if (!config) {
      EXPECT_FALSE(error.empty()) << broken;
      continue;
    }
    ++mapped;
    const std::string text = config->DebugText();
    // The answer is dropped: the call just has to survive whatever date text came through the
    // mapping.
    IsPlausibleBirthDate(config->DefaultDate, 2026);
    // Without the cast, a signed char would make bytes from 0x80 up negative and fail them as
    // control characters.
    for (char c : text) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20);
  }
  EXPECT_GT(mapped, 0);
}

// Broken cached copies go through the whole offline start: always settings, never a crash.
class CachedMutationTest : public ads_test::AgeGateTest {};

TEST_F(CachedMutationTest, BrokenCachesAlwaysEndWithSettings) {
  ads_test::DocumentMutator mutator(2026);
  for (int i = 0; i < 300; ++i) {
    WriteCache(mutator.Mutate(kDocument));
    StartAndWait(NewGate(), false);
    ASSERT_TRUE(AgeTagManager::isConfigSet());
    ASSERT_TRUE(AgeTagManager::currentConfig());
  }
}

}  // namespace
