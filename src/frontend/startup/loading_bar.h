#pragma once
#include <memory>

#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class Material;
}  // namespace engine

// The boot screen's progress bar: a quad that grows from its left end while its texture is cut
// to the same share, so the picture is revealed rather than squeezed. `tf` is the node that is
// scaled (the bar's left end); the quad drawn is on it or below it.
class LoadingBar : public engine::Behaviour {
 public:
  static void DeclareType();
  engine::Ref<engine::GameObject> tf;

  void Init();
  // p clamped to 0..1.
  void SetProgress(float p);
  float Progress() const { return currentTextureScale.x; }

 private:
  std::shared_ptr<engine::Material> barMaterial;
  engine::Vector2 currentTextureScale{1.0f};
  engine::Vector3 initialScale{1.0f};
};
