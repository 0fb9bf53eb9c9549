/*
 * Rotates the listed nodes every frame, pairing nodes and speeds by index.
 */
#include "frontend/startup/loading_spinner.h"

#include <algorithm>

#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/game_time.h"

void LoadingSpinner::Update() {
  const float dt = engine::Time::DeltaTime();
  // A node without a speed stands still.
  const size_t count = std::min(spinners.size(), speeds.size());
  for (size_t i = 0; i < count; ++i) {
    // An empty reference is skipped without shifting the pairs after it. At 90 degrees per second,
    // a frame of 0.02 s turns a node by 1.8 degrees.
    if (spinners[i]) spinners[i]->transform().Rotate(engine::Vector3(0.0f, 0.0f, speeds[i] * dt));
  }
}

void LoadingSpinner::DeclareType() {
  engine::Reflect<LoadingSpinner>("LoadingSpinner")
      .Base<engine::Behaviour>()
      .Field("spinners", &LoadingSpinner::spinners)
      .Field("speeds", &LoadingSpinner::speeds);
}
