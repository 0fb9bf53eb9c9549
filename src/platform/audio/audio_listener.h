#pragma once
#include "platform/scene/behaviour.h"

namespace engine {

// Where spatial sources are heard from, usually on the camera. The one enabled last is used.
class AudioListener : public Behaviour {
 public:
  static void DeclareType();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
