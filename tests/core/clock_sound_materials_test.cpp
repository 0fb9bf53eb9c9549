/*
 * Exercises several small core components: the clock and its text formats, the sound effects
 * player, the project's materials, texture tiling by object size, and the frame rate readout. The
 * tests build components on game objects, advance simulated frames, then read back public state
 * such as volumes, tiling, text and colour. The sound tests replace the volume setting with a
 * getter and an event owned by the fixture, so they can change the volume and announce it. Time
 * scale and running state are varied to separate game time from the passing of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/material_adjuster.h"
#include "core/persistent_anchor.h"
#include "core/project_materials.h"
#include "core/sfx_manager.h"
#include "core/sound_volume_setting.h"
#include "core/text_mesh_fps.h"
#include "core/timer.h"
#include "core_test_fixture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/text_mesh.h"
#include "support/log_capture.h"

namespace core_test {
namespace {

using engine::GameObject;
using testing_support::LogCapture;

// One row of a formatting table: the input in seconds and the exact text expected for it.
struct TimeCase {
  float seconds;
  const char* text;
};

class FormatTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(FormatTimeTest, CutsHundredthsAndAddsHoursFromAnHourOn) {
  EXPECT_EQ(Timer::FormatTime(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

// The hour field appears at exactly 3600 s; 3599.999 still prints in the short form because the
// fraction is cut. For 3725.5 the parts are 1 h (3600), 2 min (120) and 5.5 s, which gives
// 01:02:05.50. The non-finite inputs at the end must not reach the digits.
INSTANTIATE_TEST_SUITE_P(
    RaceTimes, FormatTimeTest,
    ::testing::Values(TimeCase{0.0f, "00:00.00"}, TimeCase{1.15f, "00:01.14"},
                      TimeCase{59.999f, "00:59.99"}, TimeCase{65.437f, "01:05.43"},
                      TimeCase{754.2f, "12:34.20"}, TimeCase{3599.999f, "59:59.99"},
                      TimeCase{3600.0f, "01:00:00.00"}, TimeCase{3725.5f, "01:02:05.50"},
                      TimeCase{99999.0f, "27:46:39.00"},
                      TimeCase{std::numeric_limits<float>::quiet_NaN(), "00:00.00"},
                      TimeCase{std::numeric_limits<float>::infinity(), "00:00.00"}));

class FormatSecondsTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(FormatSecondsTest, WholeSecondsWithHoursFromAnHourOn) {
  EXPECT_EQ(Timer::FormatSeconds(GetParam().seconds), GetParam().text) << GetParam().seconds;
}

// Fractions are dropped, so 59.9 shows 59 seconds. 307 is 5 times 60 plus 7, and 3605 is one hour,
// no minutes and 5 seconds.
INSTANTIATE_TEST_SUITE_P(
    Countdowns, FormatSecondsTest,
    ::testing::Values(TimeCase{0.0f, "00:00"}, TimeCase{59.9f, "00:59"}, TimeCase{307.0f, "05:07"},
                      TimeCase{3599.0f, "59:59"}, TimeCase{3605.0f, "01:00:05"},
                      TimeCase{36000.0f, "10:00:00"}));

class TimerTest : public CoreTest {};

TEST_F(TimerTest, CountsGameTimeOnlyWhileRunning) {
  Timer* clock = GameObject::Create("Clock")->AddComponent<Timer>();
  EXPECT_EQ(Timer::Instance(), clock);
  // A new clock starts disabled, which is why the second that passes next adds nothing until Run
  // is called.
  EXPECT_FALSE(clock->Enabled());
  Seconds(1.0f);
  EXPECT_EQ(Timer::time, 0.0f);
  clock->Run();
  Seconds(2.0f);
  // The time is summed from frame steps, so it is compared with a tolerance and not for equality.
  EXPECT_NEAR(Timer::time, 2.0f, 1e-3f);
  engine::Time::SetTimeScale(0.0f);  // paused, even if it were running
  Seconds(1.0f);
  EXPECT_NEAR(Timer::time, 2.0f, 1e-3f);
  engine::Time::SetTimeScale(1.0f);
  clock->Stop();
  Seconds(1.0f);
  EXPECT_NEAR(Timer::time, 2.0f, 1e-3f);
  // Stop keeps the reading at 2 seconds; it takes ResetTime to bring it back to zero.
  clock->ResetTime();
  EXPECT_EQ(Timer::time, 0.0f);
}

TEST_F(TimerTest, ASecondClockReplacesTheFirstWhichCannotClearItOnDestruction) {
  Timer* first = GameObject::Create("First")->AddComponent<Timer>();
  first->Run();
  Seconds(1.0f);
  LogCapture log;
  Timer* second = GameObject::Create("Second")->AddComponent<Timer>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Timer] Initializing second instance!"));
  EXPECT_EQ(Timer::Instance(), second);
  EXPECT_EQ(Timer::time, 0.0f);
  engine::Destroy(&first->gameObject());
  Frames(1);
  // The instance pointer is cleared by the clock it points to, so removing the replaced one
  // changes nothing and removing the second leaves null.
  EXPECT_EQ(Timer::Instance(), second);
  engine::Destroy(&second->gameObject());
  Frames(1);
  EXPECT_EQ(Timer::Instance(), nullptr);
}

// Supplies the sound volume to the player. The getter captures the fixture and the setting is
// given the address of its event, so both have to stay alive while the setting is installed.
class SfxTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    volume = 0.5f;
    SoundVolumeSetting::Install([this] { return volume; }, &volumeChanged);
  }
  void TearDown() override {
    // The setting is reset before the fixture goes away, since the installed getter reads a member
    // of it.
    SoundVolumeSetting::Reset();
    CoreTest::TearDown();
  }
  float volume = 0.5f;
  EventExtensions::EventDelegate volumeChanged;
};

TEST_F(SfxTest, ThePlayerIsMadeOnceUnderTheAnchorAndFollowsTheSoundVolume) {
  SFXManager* player = SFXManager::Create();
  ASSERT_NE(player, nullptr);
  // Creating the player again hands back the existing one, so callers need not check whether it is
  // there.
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
  // A source's volume is its own base volume times the sound setting: 0.8 * 0.5 = 0.4 for the
  // button and 0.7 * 0.5 = 0.35 for the bonus.
  EXPECT_FLOAT_EQ(player->buttonSound->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(player->bonusSound->Volume(), 0.35f);

  volume = 0.25f;
  // The new setting reaches the sources through this event; with 0.25 the products become 0.2 and
  // 0.175.
  EventExtensions::Fire(volumeChanged);
  EXPECT_FLOAT_EQ(player->buttonSound->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(player->bonusSound->Volume(), 0.175f);

  player->PlayButtonSound();
  player->PlayBonusSound();
  EXPECT_TRUE(player->buttonSound->IsPlaying());
  EXPECT_TRUE(player->bonusSound->IsPlaying());

  engine::Destroy(&player->gameObject());
  Frames(1);
  // A destroyed player must leave no subscription behind on an event that outlives it.
  EXPECT_EQ(volumeChanged.SubscriberCount(), 0u);
}

class ProjectMaterialsTest : public CoreTest {};

TEST_F(ProjectMaterialsTest, EntriesLoadAndAnEmptyEntryMatchesNothing) {
  ProjectMaterials::Reset();
  EXPECT_NE(ProjectMaterials::Red(), nullptr);
  EXPECT_NE(ProjectMaterials::Blue(), nullptr);
  EXPECT_NE(ProjectMaterials::Skids(), nullptr);
  // The pointer is dereferenced on the next line, so a failed load has to end the test here.
  ASSERT_NE(ProjectMaterials::SpriteShine(), nullptr);
  EXPECT_TRUE(ProjectMaterials::SpriteShine()->HasProperty("_Progress"));
  EXPECT_NE(ProjectMaterials::PhysicFloors(), nullptr);
  ASSERT_NE(ProjectMaterials::PhysicWalls(), nullptr);
  ASSERT_NE(ProjectMaterials::PhysicCar(), nullptr);

  const auto& walls = ProjectMaterials::PhysicWalls();
  EXPECT_TRUE(ProjectMaterials::Matches(walls, walls));
  EXPECT_FALSE(ProjectMaterials::Matches(ProjectMaterials::PhysicCar(), walls));
  EXPECT_FALSE(ProjectMaterials::Matches(nullptr, walls));
  // A collider without a material is not "the walls" just because an entry failed to load.
  EXPECT_FALSE(ProjectMaterials::Matches(nullptr, nullptr));
}

class MaterialAdjusterTest : public CoreTest {};

TEST_F(MaterialAdjusterTest, TilingFollowsTheObjectsSize) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetLocalScale(engine::Vector3(4, 2, 1));
  wall->AddComponent<engine::MeshFilter>();
  auto* renderer = wall->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("Lit"));
  wall->AddComponent<MaterialAdjuster>()->factor = engine::Vector2(0.5f, 3.0f);
  GameObject::Create("Bare")->AddComponent<MaterialAdjuster>();  // no renderer: nothing
  Frames(1);
  // Tiling is the object's scale times the factor, axis by axis: 4 * 0.5 = 2 and 2 * 3 = 6. The z
  // scale plays no part.
  EXPECT_EQ(renderer->Material()->MainTextureScale(), engine::Vector2(2.0f, 6.0f));
}

class TextMeshFpsTest : public CoreTest {
 protected:
  TextMeshFPS* MakeReadout() {
    GameObject* object = GameObject::Create("FPS");
    mesh = object->AddComponent<engine::TextMesh>();
    TextMeshFPS* readout = object->AddComponent<TextMeshFPS>();
    readout->display.Reset(mesh);
    return readout;
  }
  // Runs the frames of the given time at 60 per second, so 1.1 s is 66 frames, and looks at the
  // text after each one. Checking inside the loop catches a NaN that shows for a single frame, for
  // instance when a rate is divided by zero game time. MakeReadout must come first, as it sets the
  // mesh used here.
  void RunChecked(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      Frames(1);
      ASSERT_EQ(mesh->text.find("nan"), std::string::npos) << mesh->text;
    }
  }
  engine::TextMesh* mesh = nullptr;
};

TEST_F(TextMeshFpsTest, ShowsTheRateInGreenAndZeroInYellowWhilePaused) {
  TextMeshFPS* readout = MakeReadout();
  RunChecked(1.1f);
  EXPECT_EQ(mesh->text, "60.0 FPS");
  EXPECT_EQ(mesh->color, engine::Color(0, 1, 0));

  engine::Time::SetTimeScale(0.0f);
  RunChecked(1.1f);
  EXPECT_EQ(mesh->text, "0.0 FPS");
  EXPECT_EQ(mesh->color, engine::Color(1.0f, 0.92f, 0.016f));

  // The rate is measured in game time, so 60 frames per second at a quarter of the speed read as
  // 15.
  engine::Time::SetTimeScale(0.25f);  // 15 FPS of game time: red
  RunChecked(1.1f);
  EXPECT_EQ(readout->Text(), "15.0 FPS");
  EXPECT_EQ(mesh->color, engine::Color(1, 0, 0));
}

}  // namespace
}  // namespace core_test
