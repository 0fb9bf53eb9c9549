#pragma once
#include <string>
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/track/track_bonus_type.h"

class Car;

// One pickup on the track with a trigger collider. Each racer takes it once; opponents take it
// without a trace, while the player sees it vanish with a spark and hears it. A nitro pickup
// comes back for the player after a while.
class TrackBonusPlacement : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* directory = "Prefabs/Bonus/";
  static constexpr const char* sparkTemplate = "Particles/Impact_Spark";
  static constexpr float playerNitroReturnDelay = 30.0f;

  TrackBonusType type = TrackBonusType::Gold;
  int amount = 0;
  // The visible item; the first child when not set.
  engine::Ref<engine::GameObject> model;
  bool enabledForPlayer = true;

  static std::string GetTemplateName(TrackBonusType type);
  // directory + the type's template at `point`, under `parent` when given, initialised.
  static TrackBonusPlacement* Create(TrackBonusType type, int amount, int racerCount, const engine::Vector3& point,
                                     engine::Transform* parent);

  void Init(int racerCount, int amount);
  bool IsInitialized() const { return !usedByRacers.empty(); }
  bool IsUsedBy(int racerID) const;
  // Turns the model to face the way the race camera looks while the player can see it.
  void Tick();
  void ReactivateForPlayer();

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Take(Car& car);

  engine::Ref<engine::GameObject> camTransform;
  engine::Ref<engine::Renderer> modelRenderer;
  // One flag per racer id; empty until initialised, and an uninitialised pickup gives nothing.
  std::vector<bool> usedByRacers;
};
