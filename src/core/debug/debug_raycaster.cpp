/*
 * Casts a grid of parallel rays from a node each frame and draws every result as debug lines. The
 * grid lies in the plane of the node's up and right axes, so it moves and turns with the node.
 */
#include "core/debug/debug_raycaster.h"

#include "platform/physics/physics.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/debug_lines.h"

namespace {

constexpr engine::Color kHitColor(0.0f, 1.0f, 0.0f);
constexpr engine::Color kNormalColor(1.0f, 0.92f, 0.016f);
constexpr engine::Color kMissColor(1.0f, 0.0f, 0.0f);

}  // namespace

void DebugRaycaster::OnCreate() {
  if (!tf) tf.Reset(&gameObject());
}

void DebugRaycaster::Update() {
  engine::GameObject* node = tf.Get();
  if (!node) return;
  const engine::Transform& t = node->transform();
  const engine::Vector3 origin = t.Position(), forward = t.Forward(), up = t.Up(), right = t.Right();
  for (int i = -50; i <= 50; ++i) {
    for (int j = -1; j <= 1; ++j) {
      // With the default factor of 0.05, i spans 2.5 units to either side along up and j 0.05 to
      // either side along right.
      const engine::Vector3 start =
          origin - up * static_cast<float>(i) * factor - right * static_cast<float>(j) * factor;
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(start, forward, hit, distance)) {
        engine::DebugLines::Draw(start, hit.point, kHitColor);
        // The normal is scaled by the cast distance, 5 by default, and not by how far away the hit
        // was.
        engine::DebugLines::DrawRay(hit.point, hit.normal * distance, kNormalColor);
      } else {
        engine::DebugLines::DrawRay(start, forward * distance, kMissColor);
      }
    }
  }
}

void DebugRaycaster::DeclareType() {
  engine::Reflect<DebugRaycaster>("DebugRaycaster")
      .Base<engine::Behaviour>()
      .Field("tf", &DebugRaycaster::tf)
      .Field("distance", &DebugRaycaster::distance)
      .Field("factor", &DebugRaycaster::factor);
}
