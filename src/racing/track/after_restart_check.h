#pragma once
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class BoxCollider;
}

// The respawn ghost on a car: it counts the cars' colliders on the ghost layer that overlap the
// car and, once pulsed, blinks the car until nothing overlaps it any more, then puts the car's
// solid collider on the ghost layer and removes itself.
class AfterRestartCheck : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr int ghostLayer = 30;
  static constexpr float blinkTime = 0.5f;
  static constexpr float pulseTime = 4.0f;
  static constexpr float retryDelay = 1.0f;

  bool stop = false;
  std::vector<engine::Ref<engine::MeshRenderer>> meshes;
  // Overlapping another car.
  bool isCol = false;
  // The object of the car's solid collider.
  engine::Ref<engine::GameObject> carToChange;
  engine::Ref<engine::BoxCollider> col;
  // Overlapping car colliders; the debug overlay shows it.
  int trigCnt = 0;

  void OnCreate() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  void PulseStart();
  void BlinkOff();
  void BlinkOn();
  void ChangeCarLayerBack();

 private:
  bool Counts(const engine::Collider& other) const;
  void ShowMeshes(bool show);
};
