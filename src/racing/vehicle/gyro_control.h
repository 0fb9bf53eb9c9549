#pragma once
#include "platform/input/gyroscope.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// The player's tilt steering: the sideways part of the gyroscope's gravity (the accelerometer's
// reading on a device without a gyroscope) as a steering value of -1..1. `xLimit`, the tilt
// sensitivity setting, is the reading that steers fully. One per scene, made on first use.
class GyroControl : public engine::Behaviour {
 public:
  static void DeclareType();

  static engine::Ref<GyroControl> instance;
  // The sensitivity used when the stored one is no usable limit.
  static constexpr float defaultXLimit = 0.45f;
  static constexpr float accelerometerUpdateInterval = 1.0f / 60.0f;

  engine::Gyroscope* gyro = nullptr;
  bool deviceHasGyro = false;
  bool deviceHasAccel = false;
  float lowPassKernelWidthInSeconds = 0.015f;
  float lowPassFilterFactor = 1.0f;
  bool logState = true;
  // The steering value, -1..1.
  float currentInput = 0;
  // The last sensor reading.
  float rawX = 0;
  float xLimit = defaultXLimit;

  // The scene's tilt source, made when there is none yet.
  static GyroControl* Instance();
  static GyroControl* Create();

  // Picks the sensor.
  void Init();
  // Takes the sensitivity setting, follows its changes, and (re)starts reading the sensor.
  void StartGyro();
  void SensitivityChanged();
  void StopGyro();

  engine::Routine GetGyroState();
  engine::Routine GetAccelState();

 private:
  void UseAccelerometer();
  float ToSteer(float reading) const;
};
