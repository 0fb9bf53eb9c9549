/*
 * Stores fuel as a whole number of fixed steps, so that burning is one subtraction per Tick.
 * CalcTicks derives the capacity from the tank settings, and the refill methods add to ticks
 * without passing maxTicks. Lighting, stopping and running dry all go through Toggle, which keeps
 * the flag, the Drivetrain and the effects in agreement.
 */
#include "racing/vehicle/nitro.h"

#include <algorithm>
#include <cstdio>

#include "platform/reflect/type_registry.h"
#include "platform/render/particle_system.h"
#include "platform/time/game_time.h"
#include "racing/vehicle/drivetrain.h"

void Nitro::OnCreate() { dt.Reset(gameObject().GetComponent<Drivetrain>()); }

void Nitro::Start() { CalcTicks(); }

// Also fills the tank. With a step of 0.02 s, 5 s per tank makes 250 ticks, and 4 tanks make 1000.
// SetTimePerTank and SetTankCount do not call this, so their values reach the tick counts only at
// the next CalcTicks.
void Nitro::CalcTicks() {
  const float step = engine::Time::FixedDeltaTime();
  // A tank shorter than one step, or a negative set-up, holds nothing.
  ticksPerTank = step > 0 && timePerTank > 0 ? static_cast<int>(timePerTank / step) : 0;
  maxTicks = ticks = std::max(tankCount, 0) * ticksPerTank;
}

void Nitro::LoadParams(const NitroParams& p) {
  maxSpeedIncrease = p.maxSpeed;
  tankCount = p.tanks;
  timePerTank = p.timePerTank;
  CalcTicks();
}

void Nitro::Toggle(bool enable) {
  on = enable;
  if (dt) {
    if (enable) {
      dt->NitroStarted();
    } else {
      dt->NitroStopped();
    }
  }
  for (auto& system : particles) {
    if (!system) continue;
    if (enable) {
      system->Play();
    } else {
      system->Stop();
    }
  }
  for (auto& fire : fires) {
    if (fire) fire->SetActive(enable);
  }
}

bool Nitro::Activate() {
  if (ticks <= 0) return false;
  Toggle(true);
  return true;
}

void Nitro::Deactivate() { Toggle(false); }

// Does not look at the on flag, so it should be called only while nitro burns.
void Nitro::Tick() {
  ticks -= 1;
  if (ticks <= 0) Toggle(false);
}

void Nitro::Refill() { ticks = maxTicks; }

void Nitro::RefillTime(float seconds) {
  const float step = engine::Time::FixedDeltaTime();
  if (step <= 0) return;
  // The cast drops part steps: 0.05 s at a step of 0.02 s adds 2 ticks.
  ticks = std::min(maxTicks, ticks + static_cast<int>(seconds / step));
}

void Nitro::RefillPerc(float fraction) {
  ticks = std::min(maxTicks, ticks + static_cast<int>(static_cast<float>(maxTicks) * fraction));
}

void Nitro::RefillTanks(int tanks) { ticks = std::min(maxTicks, ticks + tanks * ticksPerTank); }

float Nitro::TimeLeft() const {
  if (ticksPerTank <= 0) return 0;
  // The integer division drops a part-used tank: 749 ticks at 250 per tank count as 2 tanks, or 10
  // s at 5 s each.
  return timePerTank * static_cast<float>(ticks / ticksPerTank);
}

float Nitro::FillPercent() const {
  return maxTicks > 0 ? static_cast<float>(ticks) / static_cast<float>(maxTicks) : 0.0f;
}

std::string Nitro::GetDebugString() const {
  if (ticksPerTank <= 0) return "Not init'd";
  char text[64];
  // Whole tanks, then all the seconds left: 749 ticks at 0.02 s print as 2/14.98.
  std::snprintf(text, sizeof(text), "%d/%.2f", ticks / ticksPerTank,
                static_cast<double>(static_cast<float>(ticks) * engine::Time::FixedDeltaTime()));
  return text;
}

void Nitro::DeclareType() {
  engine::Reflect<Nitro>("Nitro")
      .Base<engine::Behaviour>()
      .Field("timePerTank", &Nitro::timePerTank)
      .Field("tankCount", &Nitro::tankCount)
      .Field("maxSpeedIncrease", &Nitro::maxSpeedIncrease)
      .Field("fires", &Nitro::fires)
      .Field("particles", &Nitro::particles)
      .Method("CalcTicks", &Nitro::CalcTicks)
      .Method("Refill", &Nitro::Refill)
      .Method("Deactivate", &Nitro::Deactivate);
}
