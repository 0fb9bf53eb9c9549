/*
 * Sets up the scene shared by the camera tests: a car whose parts are wired together but switched
 * off, and a camera rig that follows it. The base fixture registers the component types first, and
 * the car is complete before the rig is given it as its target. Drive and Nitro then write the
 * numbers the rig reads, and these stay as written until the test changes them.
 */
#include "camera_test_support.h"

#include "platform/physics/register_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/register_types.h"
#include "platform/scene/transform.h"
#include "racing/cameras/register_types.h"

namespace camera_test {

void CameraTest::SetUp() {
  EngineTest::SetUp();
  engine::RegisterPhysicsTypes();
  engine::RegisterRenderTypes();
  RegisterRacingCameraTypes();
}

void FollowCameraTest::SetUp() {
  CameraTest::SetUp();
  race = std::make_unique<TestRaceSession>();
  engine::GameObject* carObject = engine::GameObject::Create("Car");
  auto* body = carObject->AddComponent<engine::Rigidbody>();
  // Kinematic, so that forces and gravity do not carry the car away during waits of many seconds.
  body->SetKinematic(true);
  auto* input = carObject->AddComponent<CarController>();
  auto* dt = carObject->AddComponent<Drivetrain>();
  auto* nitro = carObject->AddComponent<::Nitro>();
  car = carObject->AddComponent<Car>();
  // Only the numbers matter here: the car's own per-frame work stays off.
  for (engine::Behaviour* part : {static_cast<engine::Behaviour*>(input), static_cast<engine::Behaviour*>(dt),
                                  static_cast<engine::Behaviour*>(nitro), static_cast<engine::Behaviour*>(car)}) {
    part->SetEnabled(false);
  }
  // The references between the parts are filled in by hand, since Drive and Nitro reach the input,
  // the body and the nitro through them.
  dt->rb.Reset(body);
  dt->input.Reset(input);
  dt->nitro.Reset(nitro);
  car->dt.Reset(dt);
  car->nitro.Reset(nitro);
  car->id = 0;
  engine::GameObject* look = engine::GameObject::Create("LookPoint");
  look->transform().SetParent(&carObject->transform(), false);
  look->transform().SetLocalPosition(engine::Vector3(0, 1, 0));
  car->cameraLookPoint.Reset(look);

  engine::GameObject* root = engine::GameObject::Create("CameraRig");
  rig = root->AddComponent<FollowCamera>();
  inner = engine::GameObject::Create("InnerAnchor");
  // The camera hangs under the inner anchor and that under the root, so a turn of either one also
  // moves the camera.
  inner->transform().SetParent(&root->transform(), false);
  engine::GameObject* camNode = engine::GameObject::Create("Camera");
  camNode->transform().SetParent(&inner->transform(), false);
  camera = camNode->AddComponent<engine::Camera>();
  rig->innerAnchor.Reset(inner);
  rig->camTransform.Reset(camNode);
  // Init comes after both anchors are assigned and SetTarget comes last, so each call finds what
  // was set up before it.
  rig->Init();
  rig->SetTarget(*car);
}

// The speed goes to both the drivetrain and the body, so that the two agree whichever one is read.
void FollowCameraTest::Drive(float velo, float throttle, float brake, float steer) {
  car->dt->velo = velo;
  car->dt->rb->SetVelocity(engine::Vector3(0, 0, velo));
  CarController& input = *car->dt->input;
  input.throttle = throttle;
  input.brake = brake;
  input.steer = steer;
}

void FollowCameraTest::Nitro(bool on, int tanks) {
  ::Nitro& nitro = *car->nitro;
  // A tank is 100 ticks here, so two tanks are 200. The nitro part is disabled and burns none of
  // them.
  nitro.ticksPerTank = 100;
  nitro.ticks = tanks * 100;
  nitro.on = on;
}

}  // namespace camera_test
