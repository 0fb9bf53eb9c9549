/*
 * Checks that a single sound-effects player is made under the persistent anchor, and that its two
 * sources play at their own volume times the global sound setting.
 */
#include <gtest/gtest.h>

#include "core/extensions/persistent_anchor.h"
#include "core/sound/sfx_manager.h"
#include "core/sound/sound_volume_setting.h"
#include "support/core_test_fixture.h"

namespace core_test {
namespace {

class SfxTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // A setting of 0.5 makes the products differ from the bare volumes. At 1 a missing
    // multiplication would go unnoticed.
    SoundVolumeSetting::Set(0.5f);
  }
};

TEST_F(SfxTest, ThePlayerIsMadeOnceUnderTheAnchorAndFollowsTheSoundVolume) {
  SFXManager* player = SFXManager::Create();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(SFXManager::Create(), player);
  EXPECT_EQ(SFXManager::Instance(), player);
  EXPECT_EQ(player->transform().Parent(), PersistentAnchor::Get());
  ASSERT_TRUE(player->buttonSound);
  ASSERT_TRUE(player->bonusSound);
  EXPECT_NE(player->buttonSound->Clip(), nullptr);
  EXPECT_NE(player->bonusSound->Clip(), nullptr);
  Frames(1);
  EXPECT_FLOAT_EQ(player->buttonVolume, 0.8f);
  EXPECT_FLOAT_EQ(player->bonusVolume, 0.7f);
  // 0.8 * 0.5 = 0.4 and 0.7 * 0.5 = 0.35.
  EXPECT_FLOAT_EQ(player->buttonSound->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(player->bonusSound->Volume(), 0.35f);

  SoundVolumeSetting::Set(0.25f);
  // No frame runs after the change, so the sources must be updated within Set(): 0.8 * 0.25 = 0.2
  // and 0.7 * 0.25 = 0.175.
  EXPECT_FLOAT_EQ(player->buttonSound->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(player->bonusSound->Volume(), 0.175f);

  player->PlayButtonSound();
  player->PlayBonusSound();
  EXPECT_TRUE(player->buttonSound->IsPlaying());
  EXPECT_TRUE(player->bonusSound->IsPlaying());

  engine::Destroy(&player->gameObject());
  Frames(1);
  // A subscription left behind would call into a destroyed player at the next volume change.
  EXPECT_EQ(SoundVolumeSetting::ChangedEvent.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace core_test
