/*
 * Gathers the active descendants into one flat list and draws debug lines through it in order,
 * anew on each drawing. Neighbours in the list are joined even when they are not siblings: for
 * children A (with child B) and C the lines run A to B, then B to C.
 */
#include "core/debug/points_gizmos.h"

#include <cmath>

#include "platform/base/runtime_platform.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/debug_lines.h"

namespace {

constexpr float kSphereRadius = 0.3f;
constexpr int kCircleSegments = 24;

// Adds a parent before its own children. An inactive child is passed over together with everything
// below it.
void Gather(const engine::GameObject& object, std::vector<engine::Ref<engine::GameObject>>& into) {
  for (const auto& child : object.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    into.emplace_back(child.get());
    Gather(*child, into);
  }
}

// Three great circles, one about each axis.
void DrawWireSphere(const engine::Vector3& center, float radius, const engine::Color& color) {
  using engine::Vector3;
  // Step 24 comes round to the angle of step 0, so the last segment closes the circle.
  const auto point = [&](int axis, int step) {
    const float angle = 2.0f * engine::math::kPi * static_cast<float>(step) / kCircleSegments;
    const float c = std::cos(angle) * radius, s = std::sin(angle) * radius;
    return center + (axis == 0 ? Vector3(0, c, s) : axis == 1 ? Vector3(c, 0, s) : Vector3(c, s, 0));
  };
  for (int axis = 0; axis < 3; ++axis) {
    for (int step = 0; step < kCircleSegments; ++step) {
      engine::DebugLines::Draw(point(axis, step), point(axis, step + 1), color);
    }
  }
}

}  // namespace

void PointsGizmos::Update() {
  if (engine::Platform::Current() == engine::RuntimePlatform::Editor) OnDrawGizmos();
}

void PointsGizmos::OnDrawGizmos() {
  // Without this the list would grow by a full set of descendants on every frame.
  path.clear();
  Gather(gameObject(), path);
  // Starts at 1 because each line needs a previous entry: the first object gets no ball, and a
  // list of none or one draws nothing.
  for (size_t i = 1; i < path.size(); ++i) {
    const engine::Vector3 from = path[i - 1]->transform().Position(), to = path[i]->transform().Position();
    engine::DebugLines::Draw(from, to, color);
    DrawWireSphere(to, kSphereRadius, color);
  }
}

void PointsGizmos::DeclareType() {
  engine::Reflect<PointsGizmos>("PointsGizmos").Base<engine::Behaviour>().Field("color", &PointsGizmos::color);
}
