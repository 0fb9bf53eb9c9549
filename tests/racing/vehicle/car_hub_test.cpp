/*
 * Checks the car as the hub between its hit points, vehicle model, driver and the events it
 * raises. Tests spawn a car, call it directly or step the physics, and read back its state or what
 * listeners recorded. The fixture's SpawnCar adds a listener that wrecks a car once it is
 * destroyed; a test that wants a car to survive at zero calls the base version instead.
 */
#include <vector>

#include "platform/physics/physics.h"
#include "racing/vehicle/car_collider.h"
#include "vehicle_test_support.h"

namespace vehicle_test {
namespace {

class CarHubTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    Ground();
  }
  // Every car of these tests follows the destruction race's rule: explode, input off.
  Car* SpawnCar(int id = 0, bool isPlayer = true, const std::string& name = "Test",
                const Vector3& position = Vector3(0.0f)) {
    // The base class has to be named, since this method hides the inherited one and would
    // otherwise call itself.
    Car* car = VehicleTest::SpawnCar(id, isPlayer, name, position);
    car->destroyed.Add(this, &destroyed, [this](Car& wrecked) {
      // Inside the listener this is the fixture's list of ids, not the car's event of the same
      // name.
      destroyed.push_back(wrecked.id);
      wrecked.Explode();
      wrecked.ToggleInput(false);
    });
    return car;
  }
  std::vector<int> destroyed;
};

TEST_F(CarHubTest, InitNamesTheCarAndFillsItsHitPoints) {
  Car* player = SpawnCar(0, true);
  Car* ai = SpawnCar(3, false, "Test", Vector3(5, 0, 0));
  EXPECT_EQ(player->gameObject().Name(), "CarPlayer0 (Racer)");
  EXPECT_EQ(ai->gameObject().Name(), "CarAI3 (Racer)");
  EXPECT_EQ(player->hitPoints, player->maxHitPoints);
  EXPECT_EQ(Body(*player).Mass(), 7500.0f);
  EXPECT_TRUE(player->dt->usingMassHack);
  EXPECT_FLOAT_EQ(player->dt->fallFactor, 0.35f);
  // The computer car's factor grows with its mass. By that formula the player's 7500 would give
  // 7.5 x 0.35 = 2.625, but with the mass hack on it stays at a flat 0.35.
  EXPECT_FLOAT_EQ(ai->dt->fallFactor, Body(*ai).Mass() / 1000.0f * 0.35f);
  EXPECT_FALSE(Body(*player).UseGravity());
  ASSERT_NE(player->dt->input.Get(), nullptr);
}

TEST_F(CarHubTest, LoadParamsTakesTheRacersSetUp) {
  Car* car = SpawnCar();
  CarParams p;
  p.hitPoints = 14;
  p.currentHitPoints = 9;
  p.dtParams = {320.0f, 5.0f, 8.3f, 26.5f, 45.6f, DrivetrainType::RWD};
  p.nitroParams = {70.0f, 2, 2.55f};
  engine::Color painted;
  // The listener must be in place before LoadParams, which raises the event.
  car->painted.Add(this, &painted, [&](const engine::Color& c) { painted = c; });
  p.color = engine::Color(0.2f, 0.4f, 0.6f);
  car->LoadParams(p);
  EXPECT_EQ(car->maxHitPoints, 14);
  EXPECT_EQ(car->hitPoints, 9);
  EXPECT_EQ(painted, p.color);
  EXPECT_EQ(car->dt->speedLimit, 320.0f);
  EXPECT_EQ(car->dt->forcedSpeedLimit, 320.0f);
  // The reverse limit follows from the forward one: 320 x 0.4 = 128.
  EXPECT_FLOAT_EQ(car->dt->reverseSpeedLimit, 128.0f);
  EXPECT_EQ(car->nitro->ticksPerTank, 127);
  // Two tanks of 127 whole ticks each.
  EXPECT_EQ(car->nitro->maxTicks, 254);
  EXPECT_EQ(car->nitro->maxSpeedIncrease, 70.0f);
}

TEST_F(CarHubTest, DamageStopsAtZeroAndHealingStopsAtTheMaximum) {
  Car* car = SpawnCar();
  car->HitReceived(4, Car::DamageSource::Track);
  // From 10 points, 4 damage leaves 6 and healing by 10 stops at 10. Two hits of 7 then give 3 and
  // 0 rather than -4, and the event fires once.
  EXPECT_EQ(car->hitPoints, 6);
  car->HealPoints(10);
  EXPECT_EQ(car->hitPoints, 10);
  car->HitReceived(7, Car::DamageSource::Car);
  car->HitReceived(7, Car::DamageSource::Car);
  EXPECT_EQ(car->hitPoints, 0);
  EXPECT_EQ(destroyed, std::vector<int>{0});
  car->HealPerc(0.35f);
  EXPECT_EQ(car->hitPoints, 0) << "a wreck is not repaired";
}

TEST_F(CarHubTest, CarAtZeroInALapRaceCanBeHealedAndHitAgain) {
  // Without the wrecking listener a car at 0 is merely out of points, so healing works: 0 + 3 = 3,
  // and the next hit leaves 2.
  Car* car = VehicleTest::SpawnCar();  // no destruction rule
  car->destroyed.Add(this, &destroyed, [this](Car& hit) { destroyed.push_back(hit.id); });
  car->HitReceived(12, Car::DamageSource::Track);
  EXPECT_EQ(car->hitPoints, 0);
  car->HitReceived(1, Car::DamageSource::Track);
  EXPECT_EQ(destroyed.size(), 1u) << "a car at 0 takes no further hits";
  car->HealPoints(3);
  EXPECT_EQ(car->hitPoints, 3);
  car->HitReceived(1, Car::DamageSource::Track);
  EXPECT_EQ(car->hitPoints, 2);
  car->Heal();
  EXPECT_EQ(car->hitPoints, car->maxHitPoints);
}

TEST_F(CarHubTest, NoDamageAfterTheFinish) {
  Car* car = SpawnCar();
  car->canReceiveDamage = false;
  car->HitReceived(2, Car::DamageSource::Car);
  EXPECT_EQ(car->hitPoints, 10);
  EXPECT_FALSE(car->hasReceivedAnyDamage);
}

// A destroyed car used to come back: the race's resume re-enabled its vehicle model, a repair
// pickup refilled it and a later hit destroyed (and placed) it a second time.
TEST_F(CarHubTest, WreckedCarStaysWrecked) {
  Car* car = SpawnCar();
  Steps(10);
  // Takes all 10 points at once. The listener runs within this call, so the car is already a wreck
  // on the next line.
  car->HitReceived(10, Car::DamageSource::Car);
  ASSERT_TRUE(car->IsWrecked());
  EXPECT_FALSE(car->dt->Enabled());
  EXPECT_TRUE(Body(*car).UseGravity());
  Steps(1);
  EXPECT_GT(Body(*car).Velocity().y, 0.0f) << "the explosion lifts it";

  // A pause and resume must not switch the vehicle model of a wreck back on.
  car->Stop();
  car->Resume();
  EXPECT_FALSE(car->dt->Enabled());
  EXPECT_FALSE(Body(*car).IsKinematic());

  car->HealPoints(5);
  car->Heal();
  EXPECT_EQ(car->hitPoints, 0);
  car->HitReceived(5, Car::DamageSource::Car);
  car->Explode();
  EXPECT_EQ(destroyed.size(), 1u);
}

TEST_F(CarHubTest, PauseKeepsTheVelocityOfACarInTheAir) {
  Car* car = SpawnCar(0, true, "Test", Vector3(0, 20, 0));
  Steps(10);
  const Vector3 before = Body(*car).Velocity();
  // Makes sure the car is really falling; with no speed to lose, the comparison after Resume would
  // show nothing.
  ASSERT_LT(before.y, -1.0f);
  car->Stop();
  EXPECT_TRUE(Body(*car).IsKinematic());
  EXPECT_FALSE(car->dt->Enabled());
  const Vector3 held = car->transform().Position();
  Steps(30);
  EXPECT_EQ(car->transform().Position(), held);
  car->Resume();
  EXPECT_EQ(Body(*car).Velocity(), before);
  EXPECT_TRUE(car->dt->Enabled());
}

TEST_F(CarHubTest, PlayerAndComputerControlSwitch) {
  Car* ai = SpawnCar(1, false);
  auto* player = ai->gameObject().AddComponent<CarController>();
  ai->dt->SetForcedSpeedLimit(100);
  ai->TogglePlayerControlled(true, *player);
  EXPECT_TRUE(ai->isPlayer);
  EXPECT_EQ(ai->dt->input.Get(), player);
  // Changing the driver lifts the forced limit of 100 back to the car's own, while the limit in
  // force stays at 100.
  EXPECT_EQ(ai->dt->forcedSpeedLimit, ai->dt->speedLimit);
  EXPECT_EQ(ai->dt->currentSpeedLimit, 100.0f) << "no recalculation";
  auto* computer = ai->gameObject().AddComponent<CarController>();
  ai->TogglePlayerControlled(false, *computer);
  EXPECT_FALSE(ai->isPlayer);
  EXPECT_EQ(ai->dt->input.Get(), computer);
  // The replaced drivers are counted only after a step, when their removal has taken effect.
  Steps(1);
  EXPECT_EQ(ai->gameObject().GetComponents<CarController>().size(), 1u) << "the old drivers are gone";
}

TEST_F(CarHubTest, DisabledInputZeroesTheDriver) {
  Car* car = SpawnCar();
  CarController& in = Input(*car);
  in.steer = 0.7f;
  in.throttle = 1;
  in.brake = 0.5f;
  in.drift = true;
  in.nitro = true;
  car->ToggleInput(false);
  EXPECT_FALSE(in.Enabled());
  EXPECT_EQ(in.steer, 0.0f);
  EXPECT_EQ(in.throttle, 0.0f);
  EXPECT_EQ(in.brake, 0.0f);
  EXPECT_FALSE(in.drift);
  EXPECT_FALSE(in.nitro);
  // Only the driving commands are cleared; these two flags keep their values.
  EXPECT_TRUE(in.canBrake);
  EXPECT_TRUE(in.aiCar);
  car->ToggleInput(true);
  EXPECT_TRUE(in.Enabled());
}

TEST_F(CarHubTest, CameraShakesForWallsAndLandings) {
  Car* car = SpawnCar(2, false);
  std::vector<float> jolts;
  std::vector<float> landings;
  car->jolted.Add(this, &jolts, [&](float f) { jolts.push_back(f); });
  car->landed.Add(this, &landings, [&](float t) { landings.push_back(t); });
  // This first hit is too slight and raises no jolt. The second counts as 5 and gives 0.5 x 0.5 =
  // 0.25, the third gives 0.8.
  car->WallHit(3.0f, 20.0f);
  EXPECT_TRUE(jolts.empty());
  car->WallHit(-20.0f, 10.0f);
  car->WallHit(8.0f, 30.0f);
  car->CarLanded(3.0f);
  car->CollidedWithSomething(45.0f);
  ASSERT_EQ(jolts.size(), 3u);
  EXPECT_FLOAT_EQ(jolts[0], 0.5f * 0.5f) << "a negative angle counts as 5";
  EXPECT_FLOAT_EQ(jolts[1], 0.8f);
  EXPECT_FLOAT_EQ(jolts[2], 30.0f);
  EXPECT_EQ(landings, std::vector<float>{3.0f});
}

TEST_F(CarHubTest, ResetMeAsksTheRaceForThisCar) {
  Car* car = SpawnCar(2, false);
  std::vector<int> resets;
  // ResetMe only raises the request; the listener learns from the argument which car is asking.
  car->resetRequested.Add(this, &resets, [&](Car& asking) { resets.push_back(asking.id); });
  car->ResetMe();
  EXPECT_EQ(resets, std::vector<int>{2});
  EXPECT_EQ(car->GetDebugString(), "10/10");
}

TEST_F(CarHubTest, CarColliderLeadsFromTheTriggerToTheCar) {
  Car* car = SpawnCar();
  auto* trigger = car->gameObject().transform().Find("Trigger");
  ASSERT_NE(trigger, nullptr);
  CarCollider* marker = trigger->gameObject().GetComponent<CarCollider>();
  ASSERT_NE(marker, nullptr);
  // Code that meets the trigger gets from its marker back to the car that owns it.
  EXPECT_EQ(marker->car.Get(), car);
  EXPECT_TRUE(trigger->gameObject().GetComponent<engine::Collider>()->IsTrigger());
}

}  // namespace
}  // namespace vehicle_test
