/*
 * Reads a tilt sensor in a per-frame routine and leaves the result in currentInput as a steering
 * value. Instance creates the object on first use; Create runs Init, which sets the device flags,
 * and then StartGyro, which loads xLimit and starts the routine that matches those flags. Both
 * routines scale through ToSteer, so a changed sensitivity takes effect at their next reading.
 */
#include "racing/vehicle/gyro_control.h"

#include <cmath>

#include "core/extensions/creation_helper.h"
#include "core/extensions/script_extensions.h"
#include "data/options.h"
#include "platform/base/log.h"
#include "platform/input/device_info.h"
#include "platform/input/input.h"
#include "platform/reflect/type_registry.h"

engine::Ref<GyroControl> GyroControl::instance;

namespace {

// A limit of 0 or below would divide by zero or turn the steering around.
float UsableSensitivity() {
  const float sensitivity = Options::GyroSensitivity();
  // An infinite limit would divide every tilt down to 0, and NaN would make the steering NaN, so
  // both fall back as well.
  if (std::isfinite(sensitivity) && sensitivity > 0.0f) return sensitivity;
  engine::Log::Warning(engine::Str("[Gyro] Tilt sensitivity ", sensitivity, " is not above 0; ",
                                   GyroControl::defaultXLimit, " used"));
  return GyroControl::defaultXLimit;
}

}  // namespace

GyroControl* GyroControl::Instance() {
  if (!instance) Create();
  return instance.Get();
}

GyroControl* GyroControl::Create() {
  GyroControl* created = CreationHelper::SpawnScriptInstance<GyroControl>(nullptr);
  instance.Reset(created);
  created->Init();
  created->StartGyro();
  return created;
}

void GyroControl::Init() {
  engine::Log::Info("[Gyro] Start Init");
  if (engine::DeviceInfo::HasGyroscope()) {
    deviceHasGyro = true;
    gyro = &engine::Input::Gyro();
    gyro->SetUpdateInterval(1.0f / 60.0f);
    // The sensor stays off until GetGyroState turns it on.
    gyro->SetEnabled(false);
    lowPassFilterFactor = gyro->UpdateInterval() / lowPassKernelWidthInSeconds;
    if (logState) engine::Log::Info("[Gyro] Found");
  } else if (engine::DeviceInfo::HasAccelerometer()) {
    UseAccelerometer();
    engine::Log::Info("[Gyro] No gyro, switching to accel");
  } else {
    engine::Log::Error("[Gyro] DEVICE HAS NO GYRO/ACCEL (what is this, a toaster?)");
  }
  // This model steers by its accelerometer even where it has a gyroscope.
  if (engine::DeviceInfo::Model().find("myPhone") != std::string::npos) {
    // StartGyro tests the gyroscope flag first, so it has to be cleared for the accelerometer
    // branch to be taken.
    deviceHasGyro = false;
    UseAccelerometer();
    engine::Log::Info("[Gyro] Teyra : switching to accel");
  }
}

void GyroControl::UseAccelerometer() {
  deviceHasAccel = true;
  lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
}

void GyroControl::StartGyro() {
  xLimit = UsableSensitivity();
  // StartGyro can run more than once: Create calls it, and so does MobileCarController::Start.
  // Removing the handler before adding it keeps a single subscription.
  Options::GyroSensitivityChangedEvent.Remove(this, &GyroControl::SensitivityChanged);
  Options::GyroSensitivityChangedEvent.Add(this, &GyroControl::SensitivityChanged);
  if (deviceHasGyro) {
    ScriptExtensions::RestartRoutine(this, &GyroControl::GetGyroState);
  } else if (deviceHasAccel) {
    ScriptExtensions::RestartRoutine(this, &GyroControl::GetAccelState);
  }
}

void GyroControl::SensitivityChanged() { xLimit = UsableSensitivity(); }

// Leaves currentInput and rawX at their last values. The gyro pointer is null on a device that has
// only an accelerometer, hence the test.
void GyroControl::StopGyro() {
  Options::GyroSensitivityChangedEvent.Remove(this, &GyroControl::SensitivityChanged);
  StopAllRoutines();
  if (gyro) gyro->SetEnabled(false);
}

float GyroControl::ToSteer(float reading) const {
  // Without this test NaN would steer fully: fmin ignores NaN and returns xLimit, which then
  // divides to 1.
  if (!std::isfinite(reading)) return 0.0f;
  // With xLimit 0.45 a reading of 0.225 gives 0.5, while 0.6 is cut to 0.45 and gives 1.
  return std::fmax(-xLimit, std::fmin(reading, xLimit)) / xLimit;
}

engine::Routine GyroControl::GetGyroState() {
  engine::Gyroscope& sensor = engine::Input::Gyro();
  sensor.SetEnabled(true);
  while (true) {
    engine::Log::Info(engine::Str("[Gyro] Steer from Gyro: ", rawX));
    rawX = sensor.Gravity().x;
    currentInput = ToSteer(rawX);
    co_await engine::NextFrame();
  }
}

engine::Routine GyroControl::GetAccelState() {
  // Seeding the filter with a real reading keeps the steering from sweeping in from 0 at the
  // start.
  float filtered = engine::Input::Acceleration().x;
  co_await engine::NextFrame();
  while (true) {
    rawX = engine::Input::Acceleration().x;
    // A bad reading must not stick in the filter.
    filtered = std::isfinite(filtered) ? engine::math::Lerp(filtered, rawX, lowPassFilterFactor) : rawX;
    currentInput = ToSteer(filtered);
    co_await engine::NextFrame();
  }
}

void GyroControl::DeclareType() {
  engine::Reflect<GyroControl>("GyroControl")
      .Base<engine::Behaviour>()
      .Field("lowPassKernelWidthInSeconds", &GyroControl::lowPassKernelWidthInSeconds)
      .Field("logState", &GyroControl::logState)
      .Method("SensitivityChanged", &GyroControl::SensitivityChanged)
      .Method("StopGyro", &GyroControl::StopGyro)
      .Routine("GetGyroState", &GyroControl::GetGyroState)
      .Routine("GetAccelState", &GyroControl::GetAccelState);
}
