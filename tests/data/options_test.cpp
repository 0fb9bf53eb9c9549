/*
 * Tests the player's settings between their static interface and the key-value store. Some tests
 * put raw values under the store keys, call Options::Load() and read the getters; others call
 * setters and look at the store, the number of saves and the events raised. The settings belong to
 * no object, so a getter reflects the latest load, reset or setter call. A changed volume stays in
 * memory until something saves, while the steering, camera, speed unit and gyroscope setters save
 * at once.
 */
#include "data/options.h"

#include <limits>

#include "core/sound/sound_volume_setting.h"
#include "data_test_support.h"
#include "platform/input/device_info.h"
#include "platform/store/key_value_store.h"

namespace {

class OptionsTest : public data_test::DataTest {
 protected:
  // The store as the game sees it. The inherited store member is used beside it to count saves and
  // pending writes.
  engine::KeyValueStore& Store() { return engine::Store::Get(); }
};

TEST_F(OptionsTest, FreshInstallationLoadsDefaultsAndWritesNothing) {
  Options::Load();
  EXPECT_FLOAT_EQ(Options::MusicVolume(), 0.75f);
  EXPECT_FLOAT_EQ(Options::SoundVolume(), 0.75f);
  EXPECT_EQ(Options::SteeringMethod(), SteeringMethod::Tilt);
  EXPECT_EQ(Options::CameraMode(), CameraFollowMode::Normal);
  EXPECT_EQ(Options::SpeedUnits(), SpeedDisplayUnits::KPH);
  EXPECT_FLOAT_EQ(Options::GyroSensitivity(), 0.45f);
  EXPECT_FALSE(Options::Mute());
  // Falling back to defaults must not write them: nothing is waiting to be saved and nothing was
  // saved.
  EXPECT_EQ(store->PendingCount(), 0u);
  EXPECT_EQ(store->saves, 0);

  engine::DeviceInfo::SetSensors(false, false, false);  // neither gyroscope nor accelerometer
  // The default steering depends on the sensors present at the time of the call, so Load() and
  // Reset() both give Buttons now.
  Options::Load();
  EXPECT_EQ(Options::SteeringMethod(), SteeringMethod::Buttons);
  Options::Reset();
  EXPECT_EQ(Options::SteeringMethod(), SteeringMethod::Buttons);
}

TEST_F(OptionsTest, StoredValuesAreClampedWhereTheyMustBe) {
  // Volumes are held to 0..1: 1.7 becomes 1, -0.2 becomes 0, and 0.3 passes unchanged.
  const struct {
    float stored;
    float music;
  } cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.3f, 0.3f}};
  for (const auto& c : cases) {
    Store().SetFloat("OptionsMusicVol", c.stored);
    Store().SetFloat("OptionsSoundVol", c.stored);
    Store().SetFloat("OptionsGyroSens", 3.0f);
    Options::Load();
    EXPECT_FLOAT_EQ(Options::MusicVolume(), c.music);
    EXPECT_FLOAT_EQ(Options::SoundVolume(), c.music);
    EXPECT_FLOAT_EQ(Options::GyroSensitivity(), 3.0f);  // not clamped
  }
}

TEST_F(OptionsTest, StoredTiltOnADeviceThatCannotTilt) {
  // 0 is the stored form of Tilt, 1 that of Buttons.
  Store().SetInt("SteeringMethod", 0);
  engine::DeviceInfo::SetSensors(false, true, false);
  Options::Load();
  EXPECT_EQ(Options::SteeringMethod(), SteeringMethod::Tilt);  // an accelerometer will do
  engine::DeviceInfo::SetSensors(false, false, false);
  Options::Load();
  EXPECT_EQ(Options::SteeringMethod(), SteeringMethod::Buttons);
  // The fallback of -1 proves that the 0 is really in the store: the switch to Buttons happened in
  // memory only.
  EXPECT_EQ(Store().GetInt("SteeringMethod", -1), 0);  // kept until something saves
}

// Any one unusable stored value resets all six settings, those read before it included.
TEST_F(OptionsTest, AnUnusableStoredValueResetsEverySetting) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each row spoils one of six otherwise good values. isFloat selects which of the two value
  // fields is stored; the other is ignored.
  const struct {
    const char* key;
    bool isFloat;
    float floatValue;
    int intValue;
    const char* why;
  } cases[] = {
      {"OptionsMusicVol", true, nan, 0, "OptionsMusicVol holds no usable number"},
      {"OptionsSoundVol", true, inf, 0, "OptionsSoundVol holds no usable number"},
      {"SteeringMethod", false, 0, 7, "SteeringMethod holds 7"},
      {"CameraMode", false, 0, -1, "CameraMode holds -1"},
      {"SpeedDisplayUnits", false, 0, 2, "SpeedDisplayUnits holds 2"},
      {"OptionsGyroSens", true, -inf, 0, "OptionsGyroSens holds no usable number"},
  };
  engine::DeviceInfo::SetSensors(true, true, false);  // the default steering stays Tilt
  for (const auto& c : cases) {
    Store().DeleteAll();
    // All six values are usable and differ from the defaults, so a setting that escaped the reset
    // would show up below.
    Store().SetFloat("OptionsMusicVol", 0.3f);
    Store().SetFloat("OptionsSoundVol", 0.2f);
    Store().SetInt("SteeringMethod", 1);
    Store().SetInt("CameraMode", 1);
    Store().SetInt("SpeedDisplayUnits", 1);
    Store().SetFloat("OptionsGyroSens", 2.0f);
    if (c.isFloat) {
      Store().SetFloat(c.key, c.floatValue);
    } else {
      Store().SetInt(c.key, c.intValue);
    }
    // Messages from earlier rows must not satisfy this row's check.
    log.Clear();
    Options::Load();
    EXPECT_FLOAT_EQ(Options::MusicVolume(), 0.75f) << c.key;
    EXPECT_FLOAT_EQ(Options::SoundVolume(), 0.75f) << c.key;
    EXPECT_EQ(Options::SteeringMethod(), SteeringMethod::Tilt) << c.key;
    EXPECT_EQ(Options::CameraMode(), CameraFollowMode::Normal) << c.key;
    EXPECT_EQ(Options::SpeedUnits(), SpeedDisplayUnits::KPH) << c.key;
    EXPECT_FLOAT_EQ(Options::GyroSensitivity(), 0.45f) << c.key;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("[Options] Error while loading: ") + c.why))
        << c.key;
    // The condition groups as (isFloat or another key) ? 1 : -1. Only the CameraMode row expects
    // its own bad -1 to be still stored; the other rows expect the 1 set above. -5 would mean that
    // the key had gone.
    EXPECT_EQ(Store().GetInt("CameraMode", -5), c.isFloat || std::string(c.key) != "CameraMode" ? 1 : -1)
        << "nothing is written back";
  }

  // A key of another type fails the same way.
  Store().DeleteAll();
  Store().SetFloat("OptionsMusicVol", 0.3f);
  // The text "1" is not converted, although it reads as a number, and the good music volume is
  // lost along with it.
  Store().SetString("CameraMode", "1");
  Options::Load();
  EXPECT_FLOAT_EQ(Options::MusicVolume(), 0.75f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CameraMode holds no number"));

  // Replacing the text with a number is enough to recover. The 0.3 volume comes back because the
  // failed load left it in the store.
  Store().SetInt("CameraMode", 1);
  Store().SetInt("SpeedDisplayUnits", 1);
  Options::Load();
  EXPECT_FLOAT_EQ(Options::MusicVolume(), 0.3f);
  EXPECT_EQ(Options::CameraMode(), CameraFollowMode::Immersive);
  EXPECT_EQ(Options::SpeedUnits(), SpeedDisplayUnits::MPH);
}

TEST_F(OptionsTest, VolumesRaiseWithoutSaving) {
  data_test::Counter music, sound;
  Options::MusicVolumeChangedEvent.Add(&music, &data_test::Counter::Hit);
  Options::SoundVolumeChangedEvent.Add(&sound, &data_test::Counter::Hit);
  // 0.75 is already the current volume, so no event is raised.
  Options::SetMusicVolume(0.75f);
  EXPECT_EQ(music.hits, 0);
  Options::SetMusicVolume(0.5f);
  Options::SetSoundVolume(0.25f);
  EXPECT_EQ(music.hits, 1);
  EXPECT_EQ(sound.hits, 1);
  // The new volume lives in memory only until Save().
  EXPECT_FALSE(Store().HasKey("OptionsMusicVol"));
  Options::Save();
  EXPECT_FLOAT_EQ(Store().GetFloat("OptionsMusicVol"), 0.5f);
  EXPECT_FLOAT_EQ(Store().GetFloat("OptionsSoundVol"), 0.25f);
}

TEST_F(OptionsTest, OtherSettingsSaveEverything) {
  data_test::Counter steering, camera, gyro;
  Options::SteeringMethodChangedEvent.Add(&steering, &data_test::Counter::Hit);
  Options::CameraModeChangedEvent.Add(&camera, &data_test::Counter::Hit);
  Options::GyroSensitivityChangedEvent.Add(&gyro, &data_test::Counter::Hit);
  // Changes the volume without saving, so that the next setter's save can be seen to carry it
  // along.
  Options::SetMusicVolume(0.1f);

  Options::SetSpeedUnits(SpeedDisplayUnits::MPH);  // saves, raises nothing
  EXPECT_EQ(store->saves, 1);
  EXPECT_EQ(Store().GetInt("SpeedDisplayUnits"), 1);
  EXPECT_FLOAT_EQ(Store().GetFloat("OptionsMusicVol"), 0.1f);  // the volumes go along

  Options::SetSteeringMethod(SteeringMethod::Buttons);
  Options::SetCameraMode(CameraFollowMode::Immersive);
  Options::SetGyroSensitivity(0.8f);
  // One save for the speed units and one for each of the three setters above.
  EXPECT_EQ(store->saves, 4);
  EXPECT_EQ(steering.hits, 1);
  EXPECT_EQ(camera.hits, 1);
  EXPECT_EQ(gyro.hits, 1);
  // Setting a value that is already current does not save again.
  Options::SetGyroSensitivity(0.8f);
  Options::SetSteeringMethod(SteeringMethod::Buttons);
  EXPECT_EQ(store->saves, 4);
  EXPECT_EQ(Store().GetInt("SteeringMethod"), 1);
  EXPECT_EQ(Store().GetInt("CameraMode"), 1);
  EXPECT_FLOAT_EQ(Store().GetFloat("OptionsGyroSens"), 0.8f);
}

TEST_F(OptionsTest, TheSoundPlayerReadsTheLoadedVolume) {
  Store().SetFloat("OptionsSoundVol", 0.4f);
  Options::Load();
  // The sound player's volume follows loading, muting and changes without being told separately.
  EXPECT_FLOAT_EQ(SoundVolumeSetting::Volume(), 0.4f);
  Options::SetMute(true);
  EXPECT_FLOAT_EQ(SoundVolumeSetting::Volume(), 0.0f);
  Options::SetMute(false);
  EXPECT_FLOAT_EQ(SoundVolumeSetting::Volume(), 0.4f);
  Options::SetSoundVolume(0.9f);
  EXPECT_FLOAT_EQ(SoundVolumeSetting::Volume(), 0.9f);
}

TEST_F(OptionsTest, MuteReadsZeroAndKeepsTheVolumes) {
  std::vector<std::string> order;
  // One object listens to both events, so a single list shows their order.
  struct Recorder : engine::Lifetime {
    std::vector<std::string>* order;
    void Music() { order->push_back("music"); }
    void Sound() { order->push_back("sound"); }
  } recorder;
  // Has to be set before the first event, because both handlers write through this pointer.
  recorder.order = &order;
  Options::MusicVolumeChangedEvent.Add(&recorder, &Recorder::Music);
  Options::SoundVolumeChangedEvent.Add(&recorder, &Recorder::Sound);
  Options::SetMute(true);
  // Muting again raises both events again, unlike a volume set to its current value. Music comes
  // before sound each time.
  Options::SetMute(true);
  EXPECT_EQ(order, (std::vector<std::string>{"music", "sound", "music", "sound"}));
  EXPECT_FLOAT_EQ(Options::MusicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(Options::SoundVolume(), 0.0f);
  Options::Save();
  // Saving while muted writes the real volume and not the 0 that the getter returns; otherwise the
  // volume would be lost at the next load.
  EXPECT_FLOAT_EQ(Store().GetFloat("OptionsMusicVol"), 0.75f);
  Options::SetMute(false);
  EXPECT_FLOAT_EQ(Options::MusicVolume(), 0.75f);
}

}  // namespace
