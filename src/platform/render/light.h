#pragma once
#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"

namespace engine {

// The scene's directional light, shining along its object's forward axis. The lit shader uses
// the first enabled light on an active object.
class Light : public Behaviour {
 public:
  static void DeclareType();

  Color color = Color::White();
  float intensity = 1.0f;

  // The light the frame is lit by; none when there is none.
  static Light* Active();

  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace engine
