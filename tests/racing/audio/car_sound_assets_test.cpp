#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/register_types.h"
#include "platform/resources/resources.h"
#include "support/engine_fixture.h"

namespace {

struct Expected {
  const char* path;
  float minSeconds, maxSeconds;
  bool loop;
};

// Every sound the race names, with its length; loops must join without a click.
const std::vector<Expected> kSounds = {
    {"Sounds/Car/EngineLoop", 0.2f, 2.0f, true},   {"Sounds/Car/IdleLoop", 0.2f, 2.0f, true},
    {"Sounds/Car/SkidLoop", 0.2f, 2.0f, true},     {"Sounds/Car/Brake", 0.2f, 2.0f, true},
    {"Sounds/Car/NitroLoop", 0.2f, 2.0f, true},    {"Sounds/Car/CrashLow", 0.2f, 1.5f, false},
    {"Sounds/Car/CrashHigh", 0.2f, 1.5f, false},   {"Sounds/Car/NitroEnd", 0.3f, 2.0f, false},
    // Long enough for the loop to come in 1.5 s before its end.
    {"Sounds/Car/NitroStart", 1.6f, 4.0f, false},  {"Sounds/Race/CountdownLow", 0.1f, 1.0f, false},
    {"Sounds/Race/CountdownHigh", 0.1f, 1.0f, false}, {"Sounds/Loader/Jingle1", 0.5f, 3.0f, false},
    {"Sounds/Loader/Jingle2", 0.5f, 3.0f, false},  {"Sounds/Loader/Jingle3", 0.5f, 3.0f, false},
};

class CarSoundAssetsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::RegisterAudioTypes();
  }
};

TEST_F(CarSoundAssetsTest, EverySoundLoadsSmallAndMono) {
  for (const Expected& e : kSounds) {
    auto clip = engine::Resources::Load<engine::AudioClip>(e.path);
    ASSERT_NE(clip, nullptr) << e.path;
    EXPECT_EQ(clip->Channels(), 1) << e.path;
    EXPECT_EQ(clip->Frequency(), 22050) << e.path;
    EXPECT_GE(clip->Length(), e.minSeconds) << e.path;
    EXPECT_LE(clip->Length(), e.maxSeconds) << e.path;
  }
}

// The step from the last sample round to the first is no bigger than nine in ten of the steps
// inside the loop, and one-shot sounds start and end near silence.
TEST_F(CarSoundAssetsTest, LoopsJoinAndOneShotsEndQuietly) {
  for (const Expected& e : kSounds) {
    auto clip = engine::Resources::Load<engine::AudioClip>(e.path);
    ASSERT_NE(clip, nullptr) << e.path;
    const std::vector<int16_t>& s = clip->Pcm().samples;
    ASSERT_GT(s.size(), 2u) << e.path;
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 9 / 10, steps.end());
    const int usualStep = steps[steps.size() * 9 / 10];
    if (e.loop) {
      EXPECT_LE(std::abs(s.front() - s.back()), usualStep) << e.path;
    } else {
      EXPECT_LT(std::abs(s.back()), 200) << e.path;
      EXPECT_LT(std::abs(s.front()), 2000) << e.path;
    }
  }
}

}  // namespace
