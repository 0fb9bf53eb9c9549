/*
 * Gives the static hooks of CarHooks their storage, each starting as an empty std::function, and
 * returns them all to that state through Clear. A static object at the end hands Clear to the
 * platform's global state as a callback, so that side need not know the hooks by name.
 */
#include "racing/vehicle/car_hooks.h"

#include "platform/base/global_state.h"

std::function<void(int)> CarHooks::resetCar;
std::function<void(Car&)> CarHooks::carDestroyed;
std::function<void(int, float)> CarHooks::shakeForTarget;
std::function<void(Car&)> CarHooks::followCar;
std::function<std::vector<Car*>()> CarHooks::raceCars;
std::function<CarController*(engine::GameObject&)> CarHooks::addPlayerController;
std::function<CarController*(engine::GameObject&)> CarHooks::addAIController;
std::function<void(Drivetrain&, const engine::Collision&)> CarHooks::crash;
std::function<void(Drivetrain&)> CarHooks::startNitroSound;
std::function<void(Drivetrain&)> CarHooks::stopNitroSound;
std::function<void(Drivetrain&, float)> CarHooks::skidVolume;
std::function<void(engine::Collider&)> CarHooks::crashTraffic;
std::function<void(Drivetrain&, bool)> CarHooks::toggleLights;
std::function<void(Car&, const engine::Color&)> CarHooks::setColor;
std::function<engine::Behaviour*(const std::string&, float)> CarHooks::createSkidmarks;
std::function<int(engine::Behaviour&, const engine::Vector3&, const engine::Vector3&, float, int)>
    CarHooks::addSkidMark;

// A hook added to the struct needs a line here too, or its old target, with whatever it captured,
// outlives a clear. Invoking an empty std::function throws, so a hook has to be tested before a
// call.
void CarHooks::Clear() {
  resetCar = nullptr;
  carDestroyed = nullptr;
  shakeForTarget = nullptr;
  followCar = nullptr;
  raceCars = nullptr;
  addPlayerController = nullptr;
  addAIController = nullptr;
  crash = nullptr;
  startNitroSound = nullptr;
  stopNitroSound = nullptr;
  skidVolume = nullptr;
  crashTraffic = nullptr;
  toggleLights = nullptr;
  setColor = nullptr;
  createSkidmarks = nullptr;
  addSkidMark = nullptr;
}

namespace {
const engine::GlobalState::SignUp reset([] {
  CarHooks::Clear();
});
}  // namespace
