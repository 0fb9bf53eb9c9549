/*
 * Fills the driver fields on every Update: steer through the getSteer pointer, the switches from
 * the touch buttons. Start binds getSteer and the tilt source; until then steer is left as it was.
 */
#include "racing/vehicle/mobile_car_controller.h"

#include <cmath>
#include <cstdio>

#include "platform/reflect/type_registry.h"
#include "racing/vehicle/drive_buttons.h"
#include "racing/vehicle/gyro_control.h"

void MobileCarController::Start() {
  GyroControl* source = GyroControl::Instance();
  gyro.Reset(source);
  // A source that already existed may have been stopped, so it is started again here.
  source->StartGyro();
  buttons = DriveButtons::instance;
  getSteer = &MobileCarController::GetSteerFromGyro;
}

void MobileCarController::Update() {
  if (getSteer) (this->*getSteer)();
  throttle = 1;
  DriveButtons* controls = Buttons();
  brake = controls && controls->Brake() ? 1.0f : 0.0f;
  drift = controls && controls->Drift();
  nitro = controls && controls->Nitro();
}

void MobileCarController::GetSteerFromGyro() {
  steer = ShapeSteer(gyro ? gyro->currentInput : 0.0f, deadzone, quadThreshold);
}

float MobileCarController::ShapeSteer(float tilt, float deadzone, float quadThreshold) {
  // The negated comparison also turns a NaN dead zone into 0.
  if (!(deadzone > 0.0f)) deadzone = 0.0f;
  // A dead zone of 1 or more leaves no tilt to steer with (and 1 would divide by zero).
  if (std::fabs(tilt) < deadzone || deadzone >= 1.0f) return 0.0f;
  const float s = tilt / (1.0f - deadzone);
  // Both branches give the same size at the threshold, so the curve has no jump there, and fabs
  // keeps the sign. With deadzone 0.2 and quadThreshold 0.3, a tilt of 0.4 gives s = 0.5 and a
  // result of 0.25.
  const float shaped = std::fabs(s) < quadThreshold ? s * quadThreshold : s * std::fabs(s);
  // NaN has to be caught before the clamp, where fmin would turn it into full steering.
  if (!std::isfinite(shaped)) return 0.0f;
  return std::fmax(-1.0f, std::fmin(shaped, 1.0f));
}

void MobileCarController::ResetNitro() {
  CarController::ResetNitro();
  if (DriveButtons* controls = Buttons()) controls->Reset();
}

std::string MobileCarController::GetDebugString() {
  if (!gyro) return CarController::GetDebugString();
  char text[64];
  std::snprintf(text, sizeof(text), "%.2f\n%.2f", static_cast<double>(gyro->rawX),
                static_cast<double>(gyro->currentInput));
  return text;
}

DriveButtons* MobileCarController::Buttons() {
  if (!buttons) buttons = DriveButtons::instance;
  return buttons.Get();
}

void MobileCarController::DeclareType() {
  engine::Reflect<MobileCarController>("MobileCarController")
      .Base<CarController>()
      .Field("gyro", &MobileCarController::gyro)
      .Field("buttons", &MobileCarController::buttons)
      .Field("quadThreshold", &MobileCarController::quadThreshold)
      .Field("deadzone", &MobileCarController::deadzone)
      .Method("GetSteerFromGyro", &MobileCarController::GetSteerFromGyro);
}
