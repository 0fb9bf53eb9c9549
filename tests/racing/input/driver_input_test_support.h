#pragma once
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

class MobileCarController;

namespace input_test {

// A clean engine with the game's types declared as the game declares them (so the player's car
// gets its driver), an in-memory store, default settings and scripted input.
class DriverInputTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static engine::ScriptedInput& Script() { return engine::InputSystem::Get().Scripted(); }
  // Real sensors from the next frame on: a gyroscope reading `gravityX` sideways, an
  // accelerometer reading `accelX`.
  static void Sensors(bool gyroscope, bool accelerometer, float gravityX, float accelX = 0.0f);
  // A player's driver on an object of its own; it starts in the next frame.
  static MobileCarController* Driver(const char* name = "Car");

  testing_support::LogCapture log;
};

}  // namespace input_test
