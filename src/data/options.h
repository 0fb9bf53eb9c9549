#pragma once
#include <span>

#include "core/extensions/event_extensions.h"
#include "data/enum_names.h"

enum class SteeringMethod { Tilt = 0, Buttons = 1 };
enum class CameraFollowMode { Normal = 0, Immersive = 1 };
enum class SpeedDisplayUnits { KPH = 0, MPH = 1 };

inline constexpr EnumEntry<SteeringMethod> kSteeringMethodNames[] = {
    {SteeringMethod::Tilt, "Tilt"}, {SteeringMethod::Buttons, "Buttons"}};
inline std::span<const EnumEntry<SteeringMethod>> EnumEntries(SteeringMethod) {
  return kSteeringMethodNames;
}
inline constexpr EnumEntry<CameraFollowMode> kCameraFollowModeNames[] = {
    {CameraFollowMode::Normal, "Normal"}, {CameraFollowMode::Immersive, "Immersive"}};
inline std::span<const EnumEntry<CameraFollowMode>> EnumEntries(CameraFollowMode) {
  return kCameraFollowModeNames;
}
inline constexpr EnumEntry<SpeedDisplayUnits> kSpeedDisplayUnitsNames[] = {
    {SpeedDisplayUnits::KPH, "KPH"}, {SpeedDisplayUnits::MPH, "MPH"}};
inline std::span<const EnumEntry<SpeedDisplayUnits>> EnumEntries(SpeedDisplayUnits) {
  return kSpeedDisplayUnitsNames;
}

// The player's settings, one set per installation, with change events.
class Options {
 public:
  static EventExtensions::EventDelegate SteeringMethodChangedEvent;
  static EventExtensions::EventDelegate MusicVolumeChangedEvent;
  static EventExtensions::EventDelegate SoundVolumeChangedEvent;
  static EventExtensions::EventDelegate CameraModeChangedEvent;
  static EventExtensions::EventDelegate GyroSensitivityChangedEvent;

  // 0 while muted. Writing a new value raises the volume's event; nothing is saved.
  static float MusicVolume();
  static void SetMusicVolume(float value);
  static float SoundVolume();
  static void SetSoundVolume(float value);
  // Writing a new value raises its event (speed units have none) and saves all settings.
  static ::SteeringMethod SteeringMethod() { return steeringMethod; }
  static void SetSteeringMethod(::SteeringMethod value);
  static CameraFollowMode CameraMode() { return cameraMode; }
  static void SetCameraMode(CameraFollowMode value);
  static SpeedDisplayUnits SpeedUnits() { return speedUnits; }
  static void SetSpeedUnits(SpeedDisplayUnits value);
  static float GyroSensitivity() { return gyroSensitivity; }
  static void SetGyroSensitivity(float value);
  // Never stored; every write raises the music event, then the sound event.
  static bool Mute() { return mute; }
  static void SetMute(bool value);
  static bool SteeringWithTilt() { return steeringMethod == SteeringMethod::Tilt; }

  // Also hands the sound volume to the core's sound player.
  static void Load();
  static void Save();
  static void Reset();

 private:
  static ::SteeringMethod DefaultSteering();

  static bool mute;
  static float musicVolume;
  static float soundVolume;
  static ::SteeringMethod steeringMethod;
  static CameraFollowMode cameraMode;
  static SpeedDisplayUnits speedUnits;
  static float gyroSensitivity;
};
