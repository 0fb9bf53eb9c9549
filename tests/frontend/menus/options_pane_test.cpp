/*
 * Drives the options pane by scripted touches and checks the settings, the captions and the store
 * together. Toggles are tapped and bars are dragged in the real menu scene, while the edge cases
 * call a bar directly. Toggles and the tilt sensitivity save at once, and volumes wait until the
 * pane hides or another setting saves. The last two tests work as a pair: one changes settings in
 * a store on disk and starts this program again, and the other reads them back in that second
 * process.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/options.h"
#include "frontend/menu_test_support.h"
#include "frontend/menus/menu_control.h"
#include "frontend/menus/options_pane.h"
#include "frontend/popups/window.h"
#include "platform/audio/audio_source.h"
#include "platform/base/app_paths.h"
#include "platform/input/device_info.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/store/key_value_store.h"
#include "platform/store/sqlite_key_value_store.h"
#include "racing/hud/options_bar.h"
#include "support/temp_dir.h"

namespace menu_test {
namespace {

const std::string kPane = "Menu/Panes/Options";
const std::string kAnchor = kPane + "/Anchor";

class OptionsPaneTest : public MenuSceneTest {
 protected:
  // Starts from the main pane, where the settings button is. Tests that replace the sensors or
  // reset the options do so before this call, so the pane opens on the new values.
  void OpenOptions() {
    Tap("Menu/Panes/Main/PlayBar/Settings");
    ASSERT_EQ(Menu().GetCurrentPaneType(), PaneType::Options);
  }

  static std::string Caption(const std::string& row) {
    return Object(kAnchor + "/" + row + "/Button/Label")->GetComponent<engine::TextMesh>()->text;
  }
  static OptionsBar& Bar(const std::string& type) {
    return *Object(kAnchor + "/" + type + "Bar")->GetComponent<OptionsBar>();
  }
  static std::string BarCaption(const std::string& type) {
    return Object(kAnchor + "/" + type + "Bar/Label")->GetComponent<engine::TextMesh>()->text;
  }

  // A finger takes the bar's knob and drags it to `fraction` of the bar's length.
  void DragKnob(const std::string& type, float fraction) {
    // The target is worked out in the bar's own space and then projected to the screen, so it
    // holds for any placement of the bar. A fraction of 0.5 is the middle, and -0.2 lies a fifth
    // of the length before the start, which tests the clamping.
    const OptionsBar& bar = Bar(type);
    const engine::Vector3 target = bar.transform().TransformPoint(
        engine::Vector3(bar.startX + fraction * (bar.endX - bar.startX), 0.0f, 0.0f));
    const engine::Vector3 to = MenuCamera().WorldToScreenPoint(target);
    Script().TouchDown(0, ScreenOf(MenuCamera(), kAnchor + "/" + type + "Bar/Knob"));
    // Press, move and release each get a frame of their own, so that the input sees three separate
    // phases.
    Frames(1);
    Script().TouchMove(0, engine::Vector2(to.x, to.y));
    Frames(1);
    Script().TouchUp(0);
    Frames(1);
  }

  // Asks for the key and not the value, which tells a setting never saved from one saved as zero.
  static bool Stored(const std::string& key) { return engine::Store::Get().HasKey(key); }
};

TEST_F(OptionsPaneTest, EachToggleSwitchesItsSettingSavesAtOnceAndShowsIt) {
  // Sensors come before Reset, so that steering starts on Tilt, the first caption of its case.
  engine::DeviceInfo::SetSensors(true, true, false);
  Options::Reset();
  OpenOptions();
  struct Case {
    const char* row;
    // A function and not a value, because the setting is read again after each tap.
    std::function<int()> setting;
    const char* storeKey;
    std::vector<const char*> captions;
  };
  const Case cases[] = {
      {"Camera", [] { return static_cast<int>(Options::CameraMode()); }, "CameraMode", {"Normal", "Immersive"}},
      {"Steering", [] { return static_cast<int>(Options::SteeringMethod()); }, "SteeringMethod", {"Tilt", "Buttons"}},
      {"Units", [] { return static_cast<int>(Options::SpeedUnits()); }, "SpeedDisplayUnits", {"KMH", "MPH"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Caption(c.row), c.captions[0]);
    EXPECT_EQ(c.setting(), 0);
    Tap(kAnchor + "/" + c.row + "/Button");
    EXPECT_EQ(c.setting(), 1);
    EXPECT_EQ(Caption(c.row), c.captions[1]);
    // The default of -1 matches neither state, so a missing key fails the check.
    EXPECT_EQ(engine::Store::Get().GetInt(c.storeKey, -1), 1) << "a toggle saves at once";
    // The second tap returns to the first value, which shows that the button goes round its two
    // states and does not just set the second.
    Tap(kAnchor + "/" + c.row + "/Button");
    EXPECT_EQ(c.setting(), 0);
    EXPECT_EQ(Caption(c.row), c.captions[0]);
  }
}

TEST_F(OptionsPaneTest, WithoutTiltTheSteeringStaysOnButtons) {
  // The input reports a device with neither gyroscope nor accelerometer.
  Script().SetSensors(engine::SensorReadings{});
  // The frame passes before Reset, so the scripted readings are in place when the options are set
  // back.
  Frames(1);
  Options::Reset();
  OpenOptions();
  EXPECT_EQ(Caption("Steering"), "Buttons");
  // With tilt present this tap would switch the method. Here it has to leave both the setting and
  // the caption as they were.
  Tap(kAnchor + "/Steering/Button");
  EXPECT_EQ(Options::SteeringMethod(), SteeringMethod::Buttons);
  EXPECT_EQ(Caption("Steering"), "Buttons");
}

TEST_F(OptionsPaneTest, DraggedVolumesChangeAtOnceAndReachTheStoreWhenThePaneStartsToHide) {
  OpenOptions();
  const engine::AudioSource& music = *Object("Music")->GetComponent<engine::AudioSource>();
  // Starting from an audible volume gives the later check for zero its meaning.
  ASSERT_GT(music.Volume(), 0.0f);
  DragKnob("Music", -0.2f);
  EXPECT_FLOAT_EQ(Options::MusicVolume(), 0.0f);
  EXPECT_EQ(BarCaption("Music"), "MUSIC 0%");
  EXPECT_FLOAT_EQ(music.Volume(), 0.0f) << "the music hears the change at once";
  DragKnob("Sound", 0.5f);
  EXPECT_NEAR(Options::SoundVolume(), 0.5f, 0.01f);
  // The drag lands only near the middle, so the expected text comes from the bar's own value. The
  // cast drops the fraction: 0.497 reads 49%.
  EXPECT_EQ(BarCaption("Sound"), "SOUND " + std::to_string(static_cast<int>(Bar("Sound").currentValue * 100)) + "%");
  EXPECT_FALSE(Stored("OptionsMusicVol")) << "volumes wait for the pane to hide";
  EXPECT_FALSE(Stored("OptionsSoundVol"));

  // Beyond the bar's ends the knob stops at 0 and 100 %.
  DragKnob("Gyro", 1.5f);
  EXPECT_FLOAT_EQ(Options::GyroSensitivity(), 1.0f);
  EXPECT_EQ(BarCaption("Gyro"), "TILT 100%");
  EXPECT_FLOAT_EQ(engine::Store::Get().GetFloat("OptionsGyroSens", 0.0f), 1.0f) << "the sensitivity saves at once";
  EXPECT_FLOAT_EQ(engine::Store::Get().GetFloat("OptionsMusicVol", -1.0f), 0.0f)
      << "saving one setting saves them all, the volumes included";

  // The store holds 0 for the music by now, so dragging to the other end makes the save on hiding
  // visible as a change to 1.
  DragKnob("Music", 1.2f);
  PressBack();
  // No time is given to the hide animation, so the save has to come as the hiding starts.
  EXPECT_FLOAT_EQ(engine::Store::Get().GetFloat("OptionsMusicVol", -1.0f), 1.0f) << "saved as the pane hides";
  EXPECT_NEAR(engine::Store::Get().GetFloat("OptionsSoundVol", -1.0f), 0.5f, 0.01f);
}

TEST_F(OptionsPaneTest, AKnobMovesOnlyWhileTheMenuTakesInput) {
  OpenOptions();
  const float before = Options::MusicVolume();
  // The flag is static and shared by the whole menu. The touches still arrive, but the bar has to
  // ignore them.
  MenuControl::inputEnabled = false;
  DragKnob("Music", -0.2f);
  EXPECT_FLOAT_EQ(Options::MusicVolume(), before);
}

TEST_F(OptionsPaneTest, TheTiltBarShowsItsEdgesAsThePlayerExpects) {
  OpenOptions();
  OptionsBar& bar = Bar("Gyro");
  // The captions below depend on this range. 0.6 lies 0.4 above the start in a range of 0.8, which
  // reads 50%, while the sensitivity itself is 0.6.
  ASSERT_FLOAT_EQ(bar.startValue, 0.2f);
  ASSERT_FLOAT_EQ(bar.endValue, 1.0f);
  struct Case {
    float stored;
    const char* caption;
  };
  // At or below the bar's start it reads 0 %, and a value past its end reads 100 %.
  for (const Case c : {Case{0.2f, "TILT 0%"}, Case{0.05f, "TILT 0%"}, Case{-3.0f, "TILT 0%"}, Case{1.0f, "TILT 100%"},
                       Case{7.0f, "TILT 100%"}, Case{0.6f, "TILT 50%"}}) {
    // The option is set past the bar, so Init and Refresh are needed to make the bar take it up
    // and redraw its caption.
    Options::SetGyroSensitivity(c.stored);
    bar.Init();
    bar.Refresh();
    EXPECT_EQ(BarCaption("Gyro"), c.caption) << c.stored;
  }
  // 99.9 % drops its fraction.
  bar.SliderMoved(bar.startX + 0.999f * bar.length);
  // Rounding would give 100% here, which is kept for the very end of the bar.
  EXPECT_EQ(BarCaption("Gyro"), "TILT 99%");
  // The far left end is the least the sensitivity can be: never zero, which the tilt divides by.
  bar.SliderMoved(bar.startX - 10.0f);
  EXPECT_FLOAT_EQ(Options::GyroSensitivity(), 0.2f);
  // The knob stops at the start of the bar although the finger went ten units further, and the
  // fill shrinks to no width.
  EXPECT_FLOAT_EQ(bar.slider->transform().LocalPosition().x, bar.startX);
  EXPECT_FLOAT_EQ(bar.bar->transform().LocalScale().x, 0.0f);
}

// A bar on its own, outside the menu scene.
class OptionsBarTest : public FrontendTest {};

// A bar authored with no length or no range moves nothing to an impossible value.
TEST_F(OptionsBarTest, ABarWithoutLengthOrRangeKeepsItsSettingFinite) {
  engine::GameObject* object = engine::GameObject::Create("Bar");
  auto* bar = object->AddComponent<OptionsBar>();
  bar->barType = OptionsBarType::Sound;
  bar->startX = bar->endX = 0.5f;
  bar->startValue = bar->endValue = 0.3f;
  // No scene fills these references here, so the knob and the fill are plain objects made by hand.
  bar->slider.Reset(engine::GameObject::Create("Knob"));
  bar->bar.Reset(engine::GameObject::Create("Fill"));
  // The setting at the range's only value and the finger at the bar's only point: 0 / 0 each.
  Options::SetSoundVolume(0.3f);
  Frames(1);
  EXPECT_FLOAT_EQ(bar->currentValue, 0.0f);
  bar->SliderMoved(0.5f);
  EXPECT_TRUE(std::isfinite(bar->currentValue));
  // Both ends of the range are 0.3, so this is the one value the bar can give.
  EXPECT_FLOAT_EQ(Options::SoundVolume(), 0.3f);
  EXPECT_TRUE(std::isfinite(bar->slider->transform().LocalPosition().x));
}

TEST_F(OptionsPaneTest, TheGalleryButtonOpensTheMenusGalleryWindow) {
  OpenOptions();
  ASSERT_TRUE(Menu().galleryWindow);
  EXPECT_FALSE(Menu().galleryWindow->IsActive());
  Tap(kAnchor + "/Gallery");
  EXPECT_TRUE(Menu().galleryWindow->IsActive());
  PressBack();
  // The window lies over the pane, so one press must not close both. The pane type checked next
  // stays Options.
  EXPECT_FALSE(Menu().galleryWindow->IsActive()) << "the back key closes the window first";
  EXPECT_EQ(Menu().GetCurrentPaneType(), PaneType::Options);
}

// The settings outlive the process: this test changes them by finger in a store on disk, then
// runs this program again on the same data folder, where the read-back test checks them.
class OptionsRestartTest : public OptionsPaneTest {
 protected:
  // Calls the base fixture directly, because the data folder and the store must be set before the
  // menu loads as the last step.
  void SetUp() override {
    FrontendTest::SetUp();
    const char* dir = std::getenv("VELMO_OPTIONS_READBACK");
    // Only the first process makes a folder and owns it. The second gets the path through the
    // environment and leaves ownDir empty, so it does not delete the folder.
    if (!dir) ownDir = std::make_unique<testing_support::TempDir>("velmo-options");
    dataDir = dir ? std::filesystem::path(dir) : ownDir->Path();
    engine::AppPaths::SetDataDir(dataDir.string());
    engine::Store::Install(engine::SqliteKeyValueStore::OpenInDataDir());
    engine::DeviceInfo::SetSensors(true, true, false);
    // Reset gives both processes the same starting values, and Load then lays over them what the
    // store holds.
    Options::Reset();
    // As the game's start-up does before its first scene.
    Options::Load();
    ASSERT_TRUE(engine::Physics::LoadSettings("ProjectSettings/Physics"));
    LoadMenu();
  }
  std::unique_ptr<testing_support::TempDir> ownDir;
  std::filesystem::path dataDir;
};

TEST_F(OptionsRestartTest, SettingsSurviveARestart) {
  if (std::getenv("VELMO_OPTIONS_READBACK")) GTEST_SKIP() << "the read-back run";
  OpenOptions();
  // Each tap moves a setting from its first value to its second, so the read-back differs from
  // what Reset leaves.
  Tap(kAnchor + "/Camera/Button");
  Tap(kAnchor + "/Steering/Button");
  Tap(kAnchor + "/Units/Button");
  DragKnob("Music", -0.2f);
  DragKnob("Sound", 1.2f);
  DragKnob("Gyro", -0.2f);
  PressBack();
  Settle();

  // The variable passes the folder on and marks the process as the read-back run. The filter
  // limits it to ReadBack, so it does not start another process in turn.
  const std::string command = "VELMO_OPTIONS_READBACK='" + dataDir.string() + "' '" +
                              std::filesystem::read_symlink("/proc/self/exe").string() +
                              "' --gtest_filter=OptionsRestartTest.ReadBack > '" + (dataDir / "readback.log").string() +
                              "' 2>&1";
  // The status is zero only if the second run passed. Nothing closes this process's store first,
  // so the values must already have reached the disk.
  const int status = std::system(command.c_str());
  std::ifstream readBack(dataDir / "readback.log");
  // The output of the second run goes into the failure message, since its own checks would
  // otherwise stay hidden in the log.
  EXPECT_EQ(status, 0) << std::string(std::istreambuf_iterator<char>(readBack), std::istreambuf_iterator<char>());
}

TEST_F(OptionsRestartTest, ReadBack) {
  // A normal run has a new, empty folder with nothing to compare, so the test counts only when
  // started by the other one.
  if (!std::getenv("VELMO_OPTIONS_READBACK")) GTEST_SKIP() << "run by SettingsSurviveARestart";
  OpenOptions();
  EXPECT_EQ(Caption("Camera"), "Immersive");
  EXPECT_EQ(Caption("Steering"), "Buttons");
  EXPECT_EQ(Caption("Units"), "MPH");
  EXPECT_EQ(BarCaption("Music"), "MUSIC 0%");
  EXPECT_EQ(BarCaption("Sound"), "SOUND 100%");
  EXPECT_EQ(BarCaption("Gyro"), "TILT 0%");
  // 0% on the tilt bar stands for the start of its range, 0.2, and not for zero.
  EXPECT_FLOAT_EQ(Options::GyroSensitivity(), 0.2f);
}

}  // namespace
}  // namespace menu_test
