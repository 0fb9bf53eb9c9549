#pragma once
#include <vector>

#include "platform/math/vector_math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// A traffic vehicle. It travels from path point to path point in a lane beside the racing
// line, taking the same time for every segment whatever its length, and stops for good where a
// car hits it. Its nose points along its local -z.
class TrackMovingObject : public engine::Behaviour {
 public:
  static void DeclareType();

  static constexpr const char* templatePaths[] = {"Prefabs/Traffic/MovingObject1", "Prefabs/Traffic/MovingObject2"};

  bool forward = true;
  // Path segments per second.
  float speed = 0.4f;
  int currentPointNum = 0;
  // Sideways distance of the lane from the path point.
  float offset = 3.0f;
  // 0..1 along the current segment.
  float progress = 0.0f;
  bool crashed = false;

  // One of the traffic templates, at random, driving from point `driveFromPoint`.
  static TrackMovingObject* Create(const std::vector<engine::Ref<engine::GameObject>>& points, int driveFromPoint,
                                   bool driveForward);

  void Init(const std::vector<engine::Ref<engine::GameObject>>& points);
  void DriveFromPoint(int pointNum, bool driveForward);
  // One point on in the driving direction, wrapping at both ends.
  void IncrementTargetPoint();
  void OnCrash();

  void Update() override;

 private:
  engine::Vector3 LanePoint(int pointNum) const;
  engine::Vector3 PointAngles(int pointNum) const;

  int pointCount = 0;
  std::vector<engine::Ref<engine::GameObject>> points;
  engine::Vector3 targetPosition{0.0f};
  engine::Vector3 lastTargetPosition{0.0f};
  engine::Vector3 targetRotation{0.0f};
  engine::Vector3 lastTargetRotation{0.0f};
};
