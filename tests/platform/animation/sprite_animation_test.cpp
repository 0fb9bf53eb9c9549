// The flip-book player: frames in time, play from the current frame, stop at frame 0.
#include "platform/animation/sprite_animation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "animation_test_support.h"
#include "platform/base/app_paths.h"
#include "platform/render/image_codec.h"
#include "support/log_capture.h"

namespace {

using namespace engine;

// Sets up a player with four frames named f0 to f3, so a test can tell which frame is showing from
// the sprite's name alone.
class SpriteAnimationTest : public animation_test::AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    Image image;
    image.width = image.height = 1;
    // One white pixel serves all four sprites; only their names differ.
    image.rgba = {255, 255, 255, 255};
    auto texture = std::make_shared<Texture>(image);
    animation_ = std::make_shared<SpriteAnimation>();
    // At 10 frames a second each frame lasts 0.1 s and the strip 0.4 s. The tests wait for times
    // such as 0.15 s, which fall in the middle of a frame, so rounding at a boundary cannot change
    // the result.
    animation_->frameRate = 10;
    for (int i = 0; i < 4; ++i) {
      animation_->frames.push_back(std::make_shared<Sprite>(texture, Rect{0, 0, 1, 1}, Vector2(0.5f), 100.0f,
                                                            "f" + std::to_string(i)));
    }
    GameObject* window = GameObject::Create("LevelUp");
    sprite_ = window->AddComponent<SpriteRenderer>();
    auto player = std::make_shared<SpriteAnimationPlayer>();
    player->animation = animation_;
    // The animation is assigned before the player is attached, so the player already has its
    // frames when it joins the object.
    window->AttachComponent(player, true);
    // The shared pointer here ends with SetUp, so player_ relies on the object keeping the
    // component.
    player_ = player.get();
    // One frame lets the player put up its first sprite, which the tests expect before any Play.
    Frames(1);
  }
  // A missing sprite reads as "none", so a failed check prints a word instead of following a null
  // pointer.
  std::string Shown() const { return sprite_->sprite ? sprite_->sprite->Name() : "none"; }

  std::shared_ptr<SpriteAnimation> animation_;
  SpriteRenderer* sprite_ = nullptr;
  SpriteAnimationPlayer* player_ = nullptr;
};

TEST_F(SpriteAnimationTest, ShowsFramesInTimeAndStopsOnTheLastOne) {
  EXPECT_EQ(Shown(), "f0") << "the first frame shows before playing";
  EXPECT_FALSE(player_->IsPlaying());
  player_->Play();
  Seconds(0.15f);
  EXPECT_EQ(Shown(), "f1");
  Seconds(0.1f);
  EXPECT_EQ(Shown(), "f2");
  // By now 1.25 s have passed, far beyond the strip's 0.4 s, and without looping the last frame
  // stays up.
  Seconds(1.0f);
  EXPECT_EQ(Shown(), "f3");
  EXPECT_FALSE(player_->IsPlaying());
}

TEST_F(SpriteAnimationTest, PlayGoesOnFromTheCurrentFrameAndStopRewinds) {
  player_->Play();
  Seconds(0.15f);
  player_->Pause();
  // Half a second is longer than the whole strip, so f1 can still show only if paused time is not
  // counted.
  Seconds(0.5f);
  EXPECT_EQ(Shown(), "f1");
  player_->Play();
  Seconds(0.1f);
  EXPECT_EQ(Shown(), "f2");
  player_->Stop();
  EXPECT_EQ(Shown(), "f0");
  EXPECT_EQ(player_->CurrentFrame(), 0);
  Seconds(0.5f);
  EXPECT_EQ(Shown(), "f0");
}

TEST_F(SpriteAnimationTest, LoopingAnimationWrapsAround) {
  // The player shares this animation object, so the change reaches it. One pass takes 0.4 s: 0.45
  // s is 0.05 s into the second pass, on f0, and 0.55 s is 0.15 s in, on f1.
  animation_->loop = true;
  player_->Play();
  Seconds(0.45f);
  EXPECT_EQ(Shown(), "f0");
  EXPECT_TRUE(player_->IsPlaying());
  Seconds(0.1f);
  EXPECT_EQ(Shown(), "f1");
}

TEST_F(SpriteAnimationTest, LoadsFromJsonListsAndAtlases) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path root = fs::path(::testing::TempDir()) / ("velmo_flip_" + std::to_string(::getpid()));
  fs::create_directories(root / "Anim");
  Image image;
  image.width = 4;
  image.height = 2;
  image.rgba.assign(4 * 2 * 4, 255);
  ASSERT_TRUE(WritePng((root / "Anim/Sheet.png").string(), image));
  // The atlas cuts the 4 by 2 sheet into halves and lists b before a, so sorting by name can be
  // told from file order.
  std::ofstream(root / "Anim/Sheet.json")
      << R"({"texture": "Anim/Sheet", "sprites": {"b": {"rect": [2, 0, 2, 2]}, "a": {"rect": [0, 0, 2, 2]}}})";
  std::ofstream(root / "Anim/Listed.json")
      << R"({"frameRate": 24, "loop": true, "frames": ["Anim/Sheet#b", "Anim/Sheet#zz"]})";
  std::ofstream(root / "Anim/Whole.json") << R"({"atlas": "Anim/Sheet", "frameRate": -3})";
  std::ofstream(root / "Anim/Empty.json") << R"({"frames": []})";
  AppPaths::SetAssetRoot(root.string());
  // Drops anything loaded under the former root, so the loads below read the new files.
  Resources::ClearCache();
  testing_support::LogCapture log;
  auto listed = Resources::Load<SpriteAnimation>("Anim/Listed");
  auto whole = Resources::Load<SpriteAnimation>("Anim/Whole");
  auto empty = Resources::Load<SpriteAnimation>("Anim/Empty");
  // The root, cache and folder are put back before the first ASSERT, because a failed ASSERT
  // leaves the test at once and would skip the clean-up.
  AppPaths::SetAssetRoot(VELMO_ASSET_DIR);
  Resources::ClearCache();
  fs::remove_all(root);
  ASSERT_NE(listed, nullptr);
  // The unknown sprite zz is left out with a warning, and the rest of the list still loads.
  EXPECT_EQ(listed->frames.size(), 1u);
  EXPECT_FLOAT_EQ(listed->frameRate, 24);
  EXPECT_TRUE(listed->loop);
  ASSERT_NE(whole, nullptr);
  ASSERT_EQ(whole->frames.size(), 2u);
  EXPECT_EQ(whole->frames[0]->Name(), "a") << "an atlas plays in name order";
  EXPECT_FLOAT_EQ(whole->frameRate, 30) << "a bad rate keeps the default";
  // An animation without frames loads as null, not as an empty strip.
  EXPECT_EQ(empty, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "a frame is missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Anim/Empty: no frames"));
}

}  // namespace
