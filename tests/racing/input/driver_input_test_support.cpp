/*
 * Prepares the engine for driver input tests and supplies their two ingredients, scripted sensor
 * readings and a car controller. SetUp builds on the base fixture by registering the types,
 * installing an in-memory store and adding the input system to the world. TearDown takes the input
 * system out again before the base fixture is torn down.
 */
#include "driver_input_test_support.h"

#include <cmath>
#include <memory>

#include "core/app/session_info.h"
#include "core/backkey/escape_button_handler.h"
#include "core/register_types.h"
#include "data/data_manager.h"
#include "data/options.h"
#include "data/race_data.h"
#include "data/register_types.h"
#include "platform/app/register_types.h"
#include "platform/physics/physics.h"
#include "platform/render/register_types.h"
#include "platform/scene/layers.h"
#include "platform/store/key_value_store.h"
#include "platform/store/memory_key_value_store.h"
#include "racing/race/register_types.h"
#include "racing/vehicle/mobile_car_controller.h"
#include "racing/vehicle/register_types.h"

namespace input_test {

void DriverInputTest::SetUp() {
  EngineTest::SetUp();
  engine::RegisterPlatformTypes();
  engine::RegisterRenderTypes();
  RegisterCoreTypes();
  RegisterDataTypes();
  RegisterRacingVehicleTypes();
  RegisterRacingRaceTypes();
  engine::Store::Install(std::make_unique<engine::MemoryKeyValueStore>());
  // The world gets the address of the shared input system, which it does not own, so TearDown has
  // to remove that same pointer.
  engine::World::Get().AddSystem(&engine::InputSystem::Get());
}

void DriverInputTest::TearDown() {
  engine::World::Get().RemoveSystem(&engine::InputSystem::Get());
  EngineTest::TearDown();
}

void DriverInputTest::Sensors(bool gyroscope, bool accelerometer, float gravityX, float accelX) {
  engine::SensorReadings readings;
  readings.hasGyroscope = gyroscope;
  readings.hasAccelerometer = accelerometer;
  // Tilted about the screen's normal, the rest of gravity points down the screen.
  readings.gravity = {gravityX, -std::sqrt(std::fmax(0.0f, 1.0f - gravityX * gravityX)), 0.0f};
  // Keeps the vector at length 1: an accelX of 0.6 gives y = -0.8. The fmax makes values beyond 1
  // give a y of zero instead of NaN.
  readings.acceleration = {accelX, -std::sqrt(std::fmax(0.0f, 1.0f - accelX * accelX)), 0.0f};
  Script().SetSensors(readings);
}

MobileCarController* DriverInputTest::Driver(const char* name) {
  return engine::GameObject::Create(name)->AddComponent<MobileCarController>();
}

}  // namespace input_test
