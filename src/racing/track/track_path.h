#pragma once
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// One authored piece of the racing line: its road and barriers and its points in authored order.
class TrackPath : public engine::Behaviour {
 public:
  static void DeclareType();

  // The piece's road and barriers, or none.
  engine::Ref<engine::GameObject> path;
  std::vector<engine::Ref<engine::GameObject>> points;

  void Toggle(bool enable);
  std::vector<engine::Ref<engine::GameObject>>& GetPoints() { return points; }
};
