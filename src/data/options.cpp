/*
 * Holds the player's settings in static fields, announces changes through events and keeps six
 * values in the key-value store. Load reads them all into temporaries before applying any, and
 * Save writes all six together. Steering, camera, units and gyro setters save at once, while the
 * volume setters and mute leave that to the caller. Mute is laid over the volumes when they are
 * read and is never stored.
 */
#include "data/options.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/app/device.h"
#include "core/sound/sound_volume_setting.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/store/key_value_store.h"

namespace {

// Renaming a key makes the value stored under the old name unreachable, and the setting falls back
// to its default.
constexpr const char* musicVolumePrefsKey = "OptionsMusicVol";
constexpr const char* soundVolumePrefsKey = "OptionsSoundVol";
constexpr const char* steeringMethodPrefsKey = "SteeringMethod";
constexpr const char* cameraModePrefsKey = "CameraMode";
constexpr const char* speedUnitsPrefsKey = "SpeedDisplayUnits";
constexpr const char* gyroSensitivityPrefsKey = "OptionsGyroSens";

constexpr float defaultMusicVolume = 0.75f;
constexpr float defaultSoundVolume = 0.75f;
constexpr SteeringMethod defaultSteeringMethod = SteeringMethod::Tilt;
constexpr CameraFollowMode defaultCameraMode = CameraFollowMode::Normal;
constexpr SpeedDisplayUnits defaultSpeedUnits = SpeedDisplayUnits::KPH;
constexpr float defaultGyroSensitivity = 0.45f;

// One stored value, or false with the reason: a key that is missing takes its default.
bool LoadFloat(const char* key, float fallback, float& out, std::string& error) {
  engine::KeyValueStore& store = engine::Store::Get();
  // NaN as the fallback also catches a key that holds another type.
  out = store.HasKey(key) ? store.GetFloat(key, std::numeric_limits<float>::quiet_NaN()) : fallback;
  // Also refuses infinities. The output has been overwritten by then even on failure, so callers
  // must pass a temporary.
  if (std::isfinite(out)) return true;
  error = engine::Str(key, " holds no usable number");
  return false;
}

template <typename E>
bool LoadEnum(const char* key, E fallback, E& out, std::string& error) {
  engine::KeyValueStore& store = engine::Store::Get();
  // INT_MIN names no setting, so a key holding another type fails as well.
  const int stored = store.HasKey(key) ? store.GetInt(key, INT_MIN) : static_cast<int>(fallback);
  // The number is checked against the enum before use, so a value outside it is reported and never
  // cast. Here the output is written only on success.
  if (auto value = EnumFromNumber<E>(stored)) {
    out = *value;
    return true;
  }
  error = engine::Str(key, " holds ", stored == INT_MIN ? std::string("no number") : std::to_string(stored),
                      ", which names no setting");
  return false;
}

}  // namespace

EventExtensions::EventDelegate Options::SteeringMethodChangedEvent;
EventExtensions::EventDelegate Options::MusicVolumeChangedEvent;
EventExtensions::EventDelegate Options::SoundVolumeChangedEvent;
EventExtensions::EventDelegate Options::CameraModeChangedEvent;
EventExtensions::EventDelegate Options::GyroSensitivityChangedEvent;

bool Options::mute = false;
float Options::musicVolume = defaultMusicVolume;
float Options::soundVolume = defaultSoundVolume;
// The plain default, without asking the device; Reset and Load are what take tilt support into
// account.
SteeringMethod Options::steeringMethod = defaultSteeringMethod;
CameraFollowMode Options::cameraMode = defaultCameraMode;
SpeedDisplayUnits Options::speedUnits = defaultSpeedUnits;
float Options::gyroSensitivity = defaultGyroSensitivity;

namespace {
const engine::GlobalState::SignUp reset([] {
  // Reset fires nothing, so the order of the two steps does not matter to listeners. Clearing the
  // events drops handlers whose owners may not outlive the reset.
  Options::Reset();
  for (auto* event : {&Options::SteeringMethodChangedEvent, &Options::MusicVolumeChangedEvent,
                      &Options::SoundVolumeChangedEvent, &Options::CameraModeChangedEvent,
                      &Options::GyroSensitivityChangedEvent}) {
    event->Clear();
  }
});
}  // namespace

// Muting hides the chosen volume without losing it: with 0.75 set, this gives 0 while muted and
// 0.75 again afterwards.
float Options::MusicVolume() { return mute ? 0.0f : musicVolume; }

void Options::SetMusicVolume(float value) {
  // Compares with the chosen volume and not the audible one, so a change made while muted is kept
  // and announced although MusicVolume() stays 0. The value is taken as it is; only Load clamps to
  // 0..1.
  if (value == musicVolume) return;
  musicVolume = value;
  EventExtensions::Fire(MusicVolumeChangedEvent);
}

float Options::SoundVolume() { return mute ? 0.0f : soundVolume; }

void Options::SetSoundVolume(float value) {
  if (value == soundVolume) return;
  soundVolume = value;
  // Passes the audible volume and not the argument, or moving the slider while muted would bring
  // the sound back. It comes before the event, so listeners find the setting already updated.
  SoundVolumeSetting::Set(SoundVolume());
  EventExtensions::Fire(SoundVolumeChangedEvent);
}

void Options::SetSteeringMethod(::SteeringMethod value) {
  if (value == steeringMethod) return;
  steeringMethod = value;
  EventExtensions::Fire(SteeringMethodChangedEvent);
  // Writes all six settings, so a volume changed earlier without saving is stored here as well.
  Save();
}

void Options::SetCameraMode(CameraFollowMode value) {
  if (value == cameraMode) return;
  cameraMode = value;
  EventExtensions::Fire(CameraModeChangedEvent);
  Save();
}

// Has no event, so displays must read the unit again themselves.
void Options::SetSpeedUnits(SpeedDisplayUnits value) {
  if (value == speedUnits) return;
  speedUnits = value;
  Save();
}

void Options::SetGyroSensitivity(float value) {
  if (value == gyroSensitivity) return;
  gyroSensitivity = value;
  EventExtensions::Fire(GyroSensitivityChangedEvent);
  Save();
}

// Fires both events even when the value is unchanged, because both audible volumes depend on the
// flag. Nothing is saved, since mute lasts only for the session.
void Options::SetMute(bool value) {
  mute = value;
  SoundVolumeSetting::Set(SoundVolume());
  EventExtensions::Fire(MusicVolumeChangedEvent);
  EventExtensions::Fire(SoundVolumeChangedEvent);
}

void Options::Load() {
  // All six or none: a failure part-way must not leave a mix of stored and default values.
  float music = 0, sound = 0, gyro = 0;
  ::SteeringMethod steering = defaultSteeringMethod;
  CameraFollowMode camera = defaultCameraMode;
  SpeedDisplayUnits units = defaultSpeedUnits;
  std::string error;
  // Stops at the first failure, so the error names the first bad key. Missing keys are no failure:
  // an empty store loads as all defaults.
  const bool loaded = LoadFloat(musicVolumePrefsKey, defaultMusicVolume, music, error) &&
                      LoadFloat(soundVolumePrefsKey, defaultSoundVolume, sound, error) &&
                      LoadEnum(steeringMethodPrefsKey, defaultSteeringMethod, steering, error) &&
                      LoadEnum(cameraModePrefsKey, defaultCameraMode, camera, error) &&
                      LoadEnum(speedUnitsPrefsKey, defaultSpeedUnits, units, error) &&
                      LoadFloat(gyroSensitivityPrefsKey, defaultGyroSensitivity, gyro, error);
  if (loaded) {
    musicVolume = std::clamp(music, 0.0f, 1.0f);
    soundVolume = std::clamp(sound, 0.0f, 1.0f);
    steeringMethod = steering;
    // Stored tilt steering on a device without tilt becomes buttons in memory; the store keeps the
    // old choice until the next Save.
    if (steeringMethod == SteeringMethod::Tilt && !Device::CanTilt()) steeringMethod = SteeringMethod::Buttons;
    cameraMode = camera;
    speedUnits = units;
    // Unlike the volumes, taken without a range check beyond being finite.
    gyroSensitivity = gyro;
  } else {
    engine::Log::Error("[Options] Error while loading: " + error);
    // One bad value discards all six stored ones and also clears mute, which a successful load
    // leaves alone. The store itself is not rewritten here.
    Reset();
  }
  // Needed on both paths, because neither the assignments above nor Reset pass the volume on. No
  // change events fire, so listeners that already exist must read the values themselves.
  SoundVolumeSetting::Set(SoundVolume());
}

void Options::Save() {
  engine::KeyValueStore& store = engine::Store::Get();
  // Stores the chosen volumes, not the audible ones, so saving while muted does not turn them into
  // 0.
  store.SetFloat(musicVolumePrefsKey, musicVolume);
  store.SetFloat(soundVolumePrefsKey, soundVolume);
  store.SetInt(steeringMethodPrefsKey, static_cast<int>(steeringMethod));
  store.SetInt(cameraModePrefsKey, static_cast<int>(cameraMode));
  store.SetInt(speedUnitsPrefsKey, static_cast<int>(speedUnits));
  store.SetFloat(gyroSensitivityPrefsKey, gyroSensitivity);
  // A failed write is only logged; the new values stay in force in memory.
  if (!store.Save()) engine::Log::Warning("[Options] The store could not be written");
}

SteeringMethod Options::DefaultSteering() {
  return Device::CanTilt() ? defaultSteeringMethod : SteeringMethod::Buttons;
}

// Changes memory only: it saves nothing, fires no event and does not update SoundVolumeSetting, so
// a caller that needs these must do them afterwards.
void Options::Reset() {
  mute = false;
  musicVolume = defaultMusicVolume;
  soundVolume = defaultSoundVolume;
  steeringMethod = DefaultSteering();
  cameraMode = defaultCameraMode;
  speedUnits = defaultSpeedUnits;
  gyroSensitivity = defaultGyroSensitivity;
}
