#pragma once
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// Marks out the path its child objects make, for laying out a scene: a line from each child
// to the next, with a wire ball at the end of each line. Editor drawing: only the editor
// platform (the desktop's, unless told otherwise) draws it, with debug lines every frame.
class PointsGizmos : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Color color = engine::Color::White();
  // The active descendants, depth first, without the object itself; gathered at each drawing.
  std::vector<engine::Ref<engine::GameObject>> path;

  void Update() override;
  void OnDrawGizmos();
};
