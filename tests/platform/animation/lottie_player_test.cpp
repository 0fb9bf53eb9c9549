// The Lottie player: the level-up animation renders frames in time; a bad file stays inert.
#include "platform/animation/lottie_player.h"

#include <gtest/gtest.h>

#include "animation_test_support.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "support/log_capture.h"

namespace {

using namespace engine;

class LottiePlayerTest : public animation_test::AnimationTest {
 protected:
  // Points renderer at the newest object on each call, so Covered and the sprite checks refer to
  // the player made last. The fixed size of 64 gives the coverage check a known pixel total.
  LottiePlayer& Make(const std::string& path) {
    GameObject* object = GameObject::Create("Burst");
    renderer = object->AddComponent<SpriteRenderer>();
    auto* player = object->AddComponent<LottiePlayer>();
    player->path = path;
    player->pixelSize = 64;
    return *player;
  }
  // Pixels the frame covers at all.
  size_t Covered() const {
    // Reads through the sprite without a check, so call it only once the player has made one.
    const Image& image = renderer->sprite->GetTexture()->Pixels();
    size_t n = 0;
    // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4; a faint
    // pixel counts as much as a solid one.
    for (size_t i = 3; i < image.rgba.size(); i += 4) n += image.rgba[i] > 0 ? 1 : 0;
    return n;
  }

  SpriteRenderer* renderer = nullptr;
  testing_support::LogCapture log;
};

TEST_F(LottiePlayerTest, TheLevelUpAnimationPlaysOnceAndRewindsOnStop) {
  LottiePlayer& player = Make("Animations/LevelUp");
  player.Play();
  ASSERT_TRUE(renderer->sprite) << "the player draws into its own sprite";
  EXPECT_EQ(player.FrameCount(), 60);
  EXPECT_EQ(player.CurrentFrame(), 0);
  Seconds(0.75f);
  // Frame 22 after 0.75 s means about 30 frames a second, so 60 frames last two seconds and the
  // next wait runs well past the end.
  EXPECT_NEAR(player.CurrentFrame(), 22, 1);
  // An eighth of the picture is 512 of its 4096 pixels.
  EXPECT_GT(Covered(), 64u * 64u / 8) << "the star and its rays are drawn";
  Seconds(2.0f);
  EXPECT_EQ(player.CurrentFrame(), 59);
  EXPECT_FALSE(player.IsPlaying()) << "it stops on its last frame";
  player.Stop();
  EXPECT_EQ(player.CurrentFrame(), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LottiePlayerTest, AMissingOrBrokenFileLogsAndDrawsNothing) {
  for (const char* path : {"Animations/NoSuchAnimation", "Prefabs/SFXManager"}) {
    LottiePlayer& player = Make(path);
    player.Play();
    Seconds(0.2f);
    EXPECT_FALSE(player.IsPlaying()) << path;
    EXPECT_FALSE(renderer->sprite) << path;
  }
  // One error for each path: the frames stepped after Play do not log the failure again.
  EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

}  // namespace
