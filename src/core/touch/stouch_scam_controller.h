#pragma once
#include <cstdint>

#include "core/touch/touchable.h"
#include "platform/scene/ref.h"

namespace engine {
class Camera;
}

// The menus' touch dispatcher. It follows the first finger only: the control under a new touch
// (ray from `cam` through it, within `distance`, on the layers of `layerMask`) gets that
// touch's moves and its end, wherever the finger goes. A control destroyed meanwhile is simply
// forgotten.
class STouchSCamController : public engine::Behaviour {
 public:
  static void DeclareType();

  // The control the current touch began on.
  engine::Ref<Touchable> touchedObject;
  // The main camera when the scene sets none.
  engine::Ref<engine::Camera> cam;
  uint32_t layerMask = 0xFFFFFFFFu;
  uint32_t layerMaskVal = 0;
  float distance = 100.0f;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  // A touch that ends while the app has no focus is never reported as ended.
  void OnApplicationFocus(bool focused) override;

  // Switching off lets go of the held control at once.
  void Toggle(bool enable);
  bool IsActive() const;

 private:
  void Release();
};
