#pragma once
#include <cstdint>
#include <map>

#include "core/touch/multi_touchable.h"
#include "platform/scene/ref.h"

namespace engine {
class Camera;
}

// The race's touch dispatcher: every finger on its own. The control under a finger when it
// goes down gets that finger's moves and its end, so two fingers can hold two controls.
class MTouchSCamController : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::Camera> cam;
  uint32_t layerMask = 0xFFFFFFFFu;
  uint32_t layerMaskVal = 0;
  float distance = 100.0f;
  // The control each live finger began on, by finger id.
  std::map<int, engine::Ref<MultiTouchable>> touchedObjects;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;

  void Toggle(bool enable);
  bool IsActive() const;
  // Lets go of every held control, in finger order.
  void Clear();

 private:
  void Began(int finger, const engine::Vector2& position);
  void Release(int finger);
};
