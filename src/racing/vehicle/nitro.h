#pragma once
#include <string>
#include <vector>

#include "data/car_params.h"
#include "platform/render/particle_system.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

class Drivetrain;

// The nitro tank, counted in physics steps. While it burns the car's speed limit rises, the
// forward push doubles and the flames show.
class Nitro : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<Drivetrain> dt;
  bool on = false;
  // Capacity and fuel left, in physics steps.
  int maxTicks = 0;
  int ticks = 0;
  float timePerTank = 5;
  int tankCount = 4;
  int ticksPerTank = 0;
  float maxSpeedIncrease = 50;
  // Shown only while nitro burns.
  std::vector<engine::Ref<engine::GameObject>> fires;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;

  void OnCreate() override;
  void Start() override;

  void CalcTicks();
  void LoadParams(const NitroParams& p);
  void Toggle(bool enable);
  // Lights nitro if there is fuel.
  bool Activate();
  bool CanFire() const { return ticks > 0; }
  void Deactivate();
  // One physics step of burn.
  void Tick();
  void Refill();
  void RefillTime(float seconds);
  void RefillPerc(float fraction);
  void RefillTanks(int tanks);
  float MaxTime() const { return static_cast<float>(tankCount) * timePerTank; }
  float TimePerTank() const { return timePerTank; }
  void SetTimePerTank(float seconds) { timePerTank = seconds; }
  int TankCount() const { return tankCount; }
  void SetTankCount(int count) { tankCount = count; }
  // Seconds of the whole tanks left.
  float TimeLeft() const;
  float FillPercent() const;
  std::string GetDebugString() const;
};
