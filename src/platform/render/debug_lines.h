#pragma once
#include <vector>

#include "platform/math/vector_math.h"

namespace engine {

struct DebugLine {
  Vector3 from{0.0f};
  Vector3 to{0.0f};
  Color color;
  double until = 0.0;  // unscaled time after which it goes
};

// Lines in world space for development aids, drawn by every camera that draws the Default
// layer, hidden by what stands in front of them. A line lasts `duration` seconds of unscaled
// time (a pause does not keep it), and at least the frame it was drawn in. Recorded only when
// the render system has a GPU, so calls cost next to nothing headless.
class DebugLines {
 public:
  static void Draw(const Vector3& from, const Vector3& to, const Color& color = Color::White(),
                   float duration = 0.0f);
  // From `start` to `start + direction`.
  static void DrawRay(const Vector3& start, const Vector3& direction, const Color& color = Color::White(),
                      float duration = 0.0f);

  static const std::vector<DebugLine>& Lines();
  // Drops the lines whose time is up; the debug overlay calls it at the end of every frame.
  static void EndFrame();
  static void Clear();
};

}  // namespace engine
