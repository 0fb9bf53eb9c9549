/*
 * Checks the wheels of a spawned car: skid marks and their volume, spin and steering of the wheel
 * models, suspension travel, and brake lights. LaySkids gives the wheels a factory that makes
 * StripStub objects, so a test can read the marks each strip received. Several tests call Update
 * or UpdateRotations directly instead of stepping, which pins the inputs of one calculation.
 * Others run steps first, so that contacts and suspension have settled.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/runtime_platform.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/render_system.h"
#include "vehicle_test_support.h"

namespace vehicle_test {
namespace {

// A skid strip as the wheels see it: it only counts what it is given.
class StripStub : public engine::Behaviour, public SkidStrip {
 public:
  std::string suffix;
  float groundOffset = 0;
  std::vector<float> intensities;
  std::vector<int> lastIndices;

  // Positive intensity returns this call's place in the list, so a third call gives 2. Zero or
  // less returns -1, but the call is still counted.
  int AddSkidMark(const Vector3&, const Vector3&, float intensity, int last) override {
    intensities.push_back(intensity);
    lastIndices.push_back(last);
    return intensity > 0 ? static_cast<int>(intensities.size()) - 1 : -1;
  }
};

class WheelsTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    Ground();
  }
  // Skid strips as the race lays them under a car.
  void LaySkids(Car& car) {
    // The strips belong to their game objects; the vector holds plain pointers in the order the
    // wheels asked for them, the front pair at 0 and 1 and the rear pair at 2 and 3.
    car.wheels->AddSkidmarks([this](const std::string& suffix, float offset) -> engine::Behaviour* {
      StripStub* strip = GameObject::Create("Skid_" + suffix)->AddComponent<StripStub>();
      strip->suffix = suffix;
      strip->groundOffset = offset;
      strips.push_back(strip);
      return strip;
    });
  }
  std::vector<StripStub*> strips;
};

TEST_F(WheelsTest, EveryWheelLaysMarksOnAStripOfItsOwnTheRearOnesHigher) {
  Car* player = SpawnCar(0, true);
  LaySkids(*player);
  ASSERT_EQ(strips.size(), 4u);
  EXPECT_EQ(strips[0]->suffix, player->gameObject().Name());
  EXPECT_FLOAT_EQ(strips[0]->groundOffset, 0.02f);
  EXPECT_FLOAT_EQ(strips[1]->groundOffset, 0.02f);
  // With 0.01 between them, rear marks that cross front ones do not lie in the same plane.
  EXPECT_FLOAT_EQ(strips[2]->groundOffset, 0.03f);
  EXPECT_FLOAT_EQ(strips[3]->groundOffset, 0.03f);
  EXPECT_TRUE(player->wheels->wheelRR->skidEnabled);
  // A second call must not reach the factory again, or strips would grow to 8.
  LaySkids(*player);
  EXPECT_EQ(strips.size(), 4u) << "laid once";

  player->wheels->RemoveSkidmarks();
  Steps(1);
  EXPECT_FALSE(player->wheels->wheelRR->skidEnabled);
  EXPECT_EQ(player->wheels->wheelRR->skids.Get(), nullptr);
}

TEST_F(WheelsTest, SkidIntensityFollowsTheSlipAngle) {
  Car* car = SpawnCar();
  LaySkids(*car);
  std::vector<float> volumes;
  car->skidding.Add(this, &volumes, [&](float v) { volumes.push_back(v); });
  Steps(10);
  // The car heads along +z, so a velocity of 20 turned by 5 degrees is a slip angle of 5 degrees,
  // which the checks below expect as intensity 0.5.
  const Vector3 slip = engine::math::Euler(0, 5, 0) * Vector3(0, 0, 20);
  Body(*car).SetVelocity(slip);
  car->dt->velo = 20;  // as the last step left it
  // Called directly rather than through Steps, so no physics step changes the velocity before the
  // slip is measured.
  car->dt->Update();
  EXPECT_NEAR(car->wheels->wheelFL->skidIntensity, 0.5f, 0.01f);
  ASSERT_FALSE(volumes.empty());
  EXPECT_NEAR(volumes.back(), 0.5f, 0.01f);
  car->ToggleForceStop(true);
  car->dt->Update();
  // A held car still reports, with volume 0, so a listener hears that the sound has to stop.
  EXPECT_EQ(volumes.back(), 0.0f) << "silent while held";

  const size_t before = strips[0]->intensities.size();
  car->ToggleForceStop(false);
  Steps(3);
  EXPECT_GT(strips[0]->intensities.size(), before) << "a grounded wheel adds a mark every frame";
}

TEST_F(WheelsTest, WheelsSpinWithTheDistanceAndTheFrontOnesSteer) {
  Car* car = SpawnCar();
  Steps(10);
  Wheel& front = *car->wheels->wheelFL;
  Wheel& rear = *car->wheels->wheelRR;
  const float r = car->wheels->avgRadius;
  const float spin = front.forwardRotAngle;
  // The arguments are a steering angle in degrees and the distance rolled.
  car->wheels->UpdateRotations(12.0f, 0.5f);
  // Distance over radius is the turn in radians: with a radius of 0.5, rolling 0.5 is one radian,
  // about 57.3 degrees.
  const float degrees = 0.5f * 180.0f / (r * engine::math::kPi);
  // The angle wraps at 360, so 350 plus 57.3 becomes 47.3.
  EXPECT_NEAR(front.forwardRotAngle, engine::math::Repeat(spin + degrees, 360.0f), 1e-3f);
  // The turn is applied on top of the model's own initial rotation. Comparing by the angle between
  // the two rotations avoids the several Euler triples that describe one pose.
  EXPECT_NEAR(engine::math::Angle(front.model->transform().LocalRotation(),
                                  engine::math::Euler(front.forwardRotAngle, 12.0f, 0) * front.initialModelRotation),
              0.0f, 0.01f);
  // The product keeps only the x part of the forward vector. Rolling about the x axle leaves it at
  // 0, whereas steering would turn the vector sideways.
  EXPECT_NEAR(engine::math::Distance(rear.model->transform().Forward() * Vector3(1, 0, 0), Vector3(0.0f)), 0.0f, 1e-4f)
      << "a rear wheel only rolls about its axle";
}

TEST_F(WheelsTest, WheelModelsFollowTheGroundAndDropInTheAir) {
  Car* car = SpawnCar();
  Steps(10);
  Wheel& wheel = *car->wheels->wheelFL;
  const float susp = wheel.col->SuspensionDistance();
  EXPECT_NEAR(wheel.model->transform().LocalPosition().y, 0.0f, 0.04f) << "resting on the track";
  car->transform().SetPosition(car->transform().Position() + Vector3(0, 5, 0));
  Steps(30);
  // In the air the model hangs half the suspension travel below its place: a travel of 0.2 gives
  // -0.1.
  EXPECT_NEAR(wheel.model->transform().LocalPosition().y, -0.5f * susp, 0.01f) << "hanging at rest height";
  EXPECT_FALSE(car->wheels->AnyOnGround());
  EXPECT_FALSE(car->wheels->AnyPowerWheelOnGround());
}

// Headless with nothing to draw the models stay where they are; what the race reads (ground
// contact, its normal, how far the wheels have turned) goes on as before.
TEST_F(WheelsTest, AHeadlessRunKeepsTheWheelsCountsButLeavesTheirModels) {
  engine::Platform::SetHeadless(true);
  ASSERT_TRUE(engine::RenderSystem::NothingDraws());
  Car* car = SpawnCar();
  Wheel& front = *car->wheels->wheelFL;
  const Vector3 restPosition = front.model->transform().LocalPosition();
  const engine::Quaternion restRotation = front.model->transform().LocalRotation();
  // The drop works the suspension, so the models would move if they were still being updated.
  car->transform().SetPosition(car->transform().Position() + Vector3(0, 0.3f, 0));
  Steps(30);
  EXPECT_TRUE(car->wheels->AllOnGround());
  EXPECT_NEAR(front.groundNormal.y, 1.0f, 1e-3f);
  const float spin = front.forwardRotAngle;
  car->wheels->UpdateRotations(12.0f, 0.5f);
  EXPECT_NE(front.forwardRotAngle, spin);
  EXPECT_EQ(front.model->transform().LocalPosition(), restPosition);
  EXPECT_EQ(front.model->transform().LocalRotation(), restRotation);

  // Once something draws, the model shows the turns counted meanwhile.
  engine::Platform::SetHeadless(false);
  // A distance of 0 adds no spin, so the model has to show the angle counted while nothing was
  // drawn.
  car->wheels->UpdateRotations(12.0f, 0.0f);
  EXPECT_NEAR(engine::math::Angle(front.model->transform().LocalRotation(),
                                  engine::math::Euler(front.forwardRotAngle, 12.0f, 0) * front.initialModelRotation),
              0.0f, 0.01f);
}

TEST_F(WheelsTest, BrakeInputSwitchesTheBrakeLights) {
  Car* car = SpawnCar();
  std::vector<bool> lights;
  car->brakeLightsToggled.Add(this, &lights, [&](bool on) { lights.push_back(on); });
  Input(*car).brake = 0.1f;
  Steps(1);
  Input(*car).brake = 0.11f;
  Steps(1);
  // 0.1 is not yet enough and 0.11 is. The first step reports the lights as off rather than
  // staying silent, hence two entries.
  EXPECT_EQ(lights, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace vehicle_test
