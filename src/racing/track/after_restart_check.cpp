/*
 * Watches a trigger box around a respawned car and delays the car's layer change until the box is
 * clear. OnCreate builds the box and gathers the meshes, the trigger callbacks keep the overlap
 * count, and PulseStart schedules the blinking and the first check. ChangeCarLayerBack then either
 * retries or finishes and destroys the component. The count and isCol connect the physics
 * callbacks to that decision.
 */
#include "racing/track/after_restart_check.h"

#include "core/extensions/script_extensions.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/world.h"

void AfterRestartCheck::OnCreate() {
  col.Reset(gameObject().AddComponent<engine::BoxCollider>());
  // As a trigger the box reports overlaps without pushing the cars apart.
  col->SetTrigger(true);
  col->SetSize(engine::Vector3(3.0f, 1.0f, 6.0f));
  col->SetCenter(engine::Vector3(0.0f, 0.2f, 0.0f));
  meshes.clear();
  for (engine::MeshRenderer* mesh : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    meshes.emplace_back(mesh);
  }
  // The car's solid shape: a mesh collider where the car has one, else the car's own collider.
  engine::MeshCollider* meshCollider = gameObject().GetComponentInChildren<engine::MeshCollider>(true);
  carToChange.Reset(meshCollider ? &meshCollider->gameObject() : &gameObject());
}

bool AfterRestartCheck::Counts(const engine::Collider& other) const {
  if (other.gameObject().Layer() != ghostLayer) return false;
  // The car's own colliders may sit on child objects, so the walk goes up the parents; meeting
  // this object means the collider belongs to this car.
  for (const engine::Transform* node = &other.transform(); node; node = node->Parent()) {
    if (&node->gameObject() == &gameObject()) return false;
  }
  return true;
}

void AfterRestartCheck::OnTriggerEnter(engine::Collider& other) {
  if (!Counts(other)) return;
  ++trigCnt;
  isCol = true;
}

void AfterRestartCheck::OnTriggerExit(engine::Collider& other) {
  if (!Counts(other)) return;
  // Several colliders can overlap at once, so isCol falls only when the last one leaves. An exit
  // without a counted enter would give -1 and is clamped to 0.
  if (--trigCnt <= 0) {
    trigCnt = 0;
    isCol = false;
  }
}

void AfterRestartCheck::Update() {
  if (trigCnt <= 0) isCol = false;
}

void AfterRestartCheck::PulseStart() {
  stop = false;
  if (meshes.empty()) return;
  ScriptExtensions::ReinvokeRepeating(this, &AfterRestartCheck::BlinkOff, 0.0f, 2.0f * blinkTime);
  // Both calls repeat every 1.0 s, half a period apart: the meshes go off at 0, 1, 2 s and on at
  // 0.5, 1.5, 2.5 s.
  ScriptExtensions::ReinvokeRepeating(this, &AfterRestartCheck::BlinkOn, blinkTime, 2.0f * blinkTime);
  ScriptExtensions::Reinvoke(this, &AfterRestartCheck::ChangeCarLayerBack, pulseTime);
}

void AfterRestartCheck::BlinkOff() { ShowMeshes(false); }

void AfterRestartCheck::BlinkOn() { ShowMeshes(true); }

void AfterRestartCheck::ShowMeshes(bool show) {
  for (engine::Ref<engine::MeshRenderer>& mesh : meshes) {
    if (mesh) mesh->SetEnabled(show);
  }
}

void AfterRestartCheck::ChangeCarLayerBack() {
  // Still overlapped: the blinking goes on and the check runs again after 1 s, so the first chance
  // to finish is at 4 s, the next at 5 s.
  if (isCol) {
    ScriptExtensions::Invoke(this, &AfterRestartCheck::ChangeCarLayerBack, retryDelay);
    return;
  }
  if (col) engine::World::Get().Destroy(col.Get());
  // Counts looks at this layer, so from here on the collider can count as an overlap for another
  // car's check.
  if (carToChange) carToChange->SetLayer(ghostLayer);
  stop = true;
  ScriptExtensions::CancelInvoke(this, &AfterRestartCheck::BlinkOff);
  ScriptExtensions::CancelInvoke(this, &AfterRestartCheck::BlinkOn);
  ScriptExtensions::CancelInvoke(this, &AfterRestartCheck::ChangeCarLayerBack);
  // The blinking may have stopped in its dark half, which would leave the car invisible.
  ShowMeshes(true);
  engine::World::Get().Destroy(this);
}

void AfterRestartCheck::DeclareType() {

  engine::Reflect<AfterRestartCheck>("AfterRestartCheck")
      .Base<engine::Behaviour>()
      .Field("stop", &AfterRestartCheck::stop)
      .Method("PulseStart", &AfterRestartCheck::PulseStart)
      .Method("BlinkOff", &AfterRestartCheck::BlinkOff)
      .Method("BlinkOn", &AfterRestartCheck::BlinkOn)
      .Method("ChangeCarLayerBack", &AfterRestartCheck::ChangeCarLayerBack);
}
