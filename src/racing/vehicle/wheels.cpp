/*
 * Passes car-wide calls on to the four wheels through allWheels, which holds the front pair first.
 * Init and AddSkidmarks both fill that list, so either may come first. The power-wheel queries
 * read the rear references directly.
 */
#include "racing/vehicle/wheels.h"

#include "platform/reflect/type_registry.h"


namespace math = engine::math;

void Wheels::Init() {
  allWheels = {wheelFL, wheelFR, wheelRL, wheelRR};
  for (auto& wheel : allWheels) {
    if (wheel) wheel->Init();
  }
  // One wheel's radius stands for all four; without its collider avgRadius keeps its value.
  if (wheelFL && wheelFL->col) avgRadius = wheelFL->col->Radius();
}

void Wheels::AddSkidmarks(const StripMaker& makeStrip) {
  // Laying skids twice would replace each wheel's strip without destroying the old one, since only
  // RemoveSkid destroys it.
  if (skidsEnabled) return;
  skidsEnabled = Enabled();
  // The race lays the skids before the car's wheels are initialised.
  allWheels = {wheelFL, wheelFR, wheelRL, wheelRR};
  const std::string& carName = gameObject().Name();
  for (size_t i = 0; i < allWheels.size(); ++i) {
    Wheel* wheel = allWheels[i].Get();
    if (!wheel) continue;
    // Rear marks sit a little higher, so that they draw over the front ones.
    const float groundOffset = i < 2 ? 0.02f : 0.03f;
    if (engine::Behaviour* strip = makeStrip(carName, groundOffset)) wheel->SetSkid(strip);
  }
}

void Wheels::RemoveSkidmarks() {
  skidsEnabled = false;
  for (auto& wheel : allWheels) {
    if (wheel) wheel->RemoveSkid();
  }
}

void Wheels::SetSkidIntensity(float intensity) {
  for (auto& wheel : allWheels) {
    if (wheel) wheel->SetSkidIntensity(intensity);
  }
}

void Wheels::UpdateRotations(float lateralAngle, float distance) {
  const float radius = avgRadius > 0 ? avgRadius : 1.0f;
  // Converts distance rolled to degrees: 1 unit at radius 0.35 is about 164. The fallback radius
  // of 1 avoids a division by zero.
  const float degrees = distance * 180.0f / (radius * math::kPi);
  for (auto& wheel : allWheels) {
    if (wheel) wheel->UpdateRotations(lateralAngle, degrees);
  }
}

bool Wheels::AllOnGround() const {
  for (const auto& wheel : allWheels) {
    // A missing wheel counts as off the ground here, whereas AnyOnGround just skips it.
    if (!wheel || !wheel->OnGround()) return false;
  }
  return true;
}

bool Wheels::AnyOnGround() const {
  for (const auto& wheel : allWheels) {
    if (wheel && wheel->OnGround()) return true;
  }
  return false;
}

bool Wheels::AllPowerWheelsOnGround() const {
  return wheelRL && wheelRL->OnGround() && wheelRR && wheelRR->OnGround();
}

bool Wheels::AnyPowerWheelOnGround() const {
  return (wheelRL && wheelRL->OnGround()) || (wheelRR && wheelRR->OnGround());
}

engine::Vector3 Wheels::GetWheelHitNormal() const {
  engine::Vector3 sum(0.0f);
  for (const auto& wheel : allWheels) {
    // Wheel::Update writes groundNormal only on contact, so a wheel in the air adds its last
    // contact's normal, or straight up if it has had none.
    if (wheel) sum += wheel->groundNormal;
  }
  return math::Normalized(sum);
}

void Wheels::DeclareType() {
  engine::Reflect<Wheels>("Wheels")
      .Base<engine::Behaviour>()
      .Field("wheelFL", &Wheels::wheelFL)
      .Field("wheelFR", &Wheels::wheelFR)
      .Field("wheelRL", &Wheels::wheelRL)
      .Field("wheelRR", &Wheels::wheelRR)
      .Method("RemoveSkidmarks", &Wheels::RemoveSkidmarks);
}
