#pragma once
#include "platform/math/vector_math.h"

namespace engine {

// The gyroscope as the game sees it: the gravity vector (screen frame, units of g) while it is
// enabled and there is one, else zero. On a machine without motion sensors the emulated tilt
// stands in for it.
class Gyroscope {
 public:
  Vector3 Gravity() const { return enabled_ && present_ ? gravity_ : Vector3(0.0f); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Seconds between readings the game asks for; readings are taken once a frame whatever it says.
  float UpdateInterval() const { return updateInterval_; }
  void SetUpdateInterval(float seconds);

  // Driven by the input system.
  void Update(bool present, const Vector3& gravity);

 private:
  bool present_ = false;
  bool enabled_ = false;
  float updateInterval_ = 1.0f / 60.0f;
  Vector3 gravity_{0.0f, -1.0f, 0.0f};
};

}  // namespace engine
