#pragma once
#include <string>

#include "data/car_params.h"
#include "data/race_data.h"
#include "platform/events/event.h"
#include "platform/math/vector_math.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class CarController;
class Drivetrain;
class Nitro;
class Wheels;

// The hub of one racing car. The race, the track, the pickups and the HUD reach a car only
// through it: racer id, hit points and damage flags, set-up, control switches, resets, pause
// and the point the camera looks at.
class Car : public engine::Behaviour {
 public:
  static void DeclareType();

  enum class DamageSource { Track = 0, Car = 1, ObstacleCar = 2 };

  engine::Ref<Drivetrain> dt;
  engine::Ref<Nitro> nitro;
  engine::Ref<Wheels> wheels;
  // Racer id: index in the race description and the race controller's cars; 0 is the player.
  int id = 0;
  RacePlayerData racer;
  bool isPlayer = false;
  // A computer car takes wall and traffic damage only in this window after touching a car.
  bool aiDamageEnabled = false;
  int maxHitPoints = 10;
  int hitPoints = 0;
  bool skidsEnabled = false;
  engine::Ref<engine::GameObject> cameraLookPoint;
  bool hasReceivedAnyDamage = false;
  bool canReceiveDamage = true;
  engine::Vector3 savedVelocity{0.0f};

  // What happens to this car. Its own sound, paint, spark and camera listeners subscribe to it,
  // the race to every car it creates.
  // A wall, another car or traffic struck (one raise per kind of obstacle and collision).
  engine::Event<const engine::Collision&> crashed;
  // Any contact beginning, going on and ending.
  engine::Event<const engine::Collision&> touched;
  engine::Event<const engine::Collision&> scraping;
  engine::Event<const engine::Collision&> scrapeEnded;
  // The traffic collider struck.
  engine::Event<engine::Collider&> trafficStruck;
  engine::Event<bool> brakeLightsToggled;
  engine::Event<const engine::Color&> painted;
  engine::Event<> nitroStarted;
  engine::Event<> nitroStopped;
  // How hard the tyres slip, 0 to 1, every frame.
  engine::Event<float> skidding;
  // A wall hit or a collision: how hard the camera following the car shakes.
  engine::Event<float> jolted;
  // Back on the ground after this many seconds in the air.
  engine::Event<float> landed;
  engine::Event<Car&> resetRequested;
  engine::Event<Car&> destroyed;

  void Init(int id, bool isPlayer, const std::string& playerName);
  void LoadParams(const CarParams& p);
  void HitReceived(int damage, DamageSource source);
  void EnableDamageForAI();
  void DisableDamageForAI();
  void HealPoints(int points);
  void HealPerc(float fraction);
  void Heal();
  void RefillNitro(int tanks);
  // The race hands the car its driver: the player's input or a computer driver.
  void SetDriver(CarController& driver);
  void ReleaseDriver();
  // The player's car passing to the computer's `driver`, or back to the player's.
  void TogglePlayerControlled(bool shouldBePlayer, CarController& driver);
  void ToggleInput(bool enable);
  void ToggleForceStop(bool enable);
  void Reset(engine::GameObject& point, bool withSpeed, bool keepSpeed);
  // Asks the race to put this car back on the track.
  void ResetMe();
  // Freezes the car for a pause, keeping its velocity; Resume restores it.
  void Stop();
  void Resume();
  void Explode();
  // A wrecked car stays wrecked: no driving after a pause, no healing, no second destruction.
  bool IsWrecked() const { return wrecked; }
  void WallHit(float angle, float speed);
  void CarLanded(float timeAirborne);
  void CollidedWithSomething(float magnitude);
  std::string GetDebugString() const;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;

 private:
  bool wrecked = false;
};
