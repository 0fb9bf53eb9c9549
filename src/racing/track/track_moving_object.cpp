/*
 * Moves a traffic vehicle around a closed chain of path points by blending between two stored
 * poses, the last target and the current one. Creation hands over the points first and then places
 * the vehicle on its starting point. From then on each update moves the pose along the current
 * segment and picks the next point when the segment is used up, until a crash stops it for good.
 */
#include "racing/track/track_moving_object.h"

#include <algorithm>

#include "core/extensions/creation_helper.h"
#include "platform/base/random.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/time/game_time.h"

TrackMovingObject* TrackMovingObject::Create(const std::vector<engine::Ref<engine::GameObject>>& points,
                                             int driveFromPoint, bool driveForward) {
  const char* path = templatePaths[engine::Random::Shared().Range(0, 2)];
  TrackMovingObject* vehicle = CreationHelper::Spawn<TrackMovingObject>(path, engine::Vector3(100.0f));
  if (!vehicle) return nullptr;
  // Must run before DriveFromPoint, which clamps the start index against the point count set here.
  vehicle->Init(points);
  vehicle->DriveFromPoint(driveFromPoint, driveForward);
  return vehicle;
}

void TrackMovingObject::Init(const std::vector<engine::Ref<engine::GameObject>>& points_) {
  points = points_;
  pointCount = static_cast<int>(points.size());
}

engine::Vector3 TrackMovingObject::LanePoint(int pointNum) const {
  const engine::GameObject* point = points[static_cast<size_t>(pointNum)].Get();
  if (!point) return transform().Position();
  // The offset is applied along the point's own x axis and changes sign with the direction, so
  // opposing traffic keeps to opposite sides of the path.
  return point->transform().TransformPoint(engine::Vector3(forward ? offset : -offset, 0.0f, 0.0f));
}

engine::Vector3 TrackMovingObject::PointAngles(int pointNum) const {
  const engine::GameObject* point = points[static_cast<size_t>(pointNum)].Get();
  return point ? point->transform().EulerAngles() : transform().EulerAngles();
}

void TrackMovingObject::DriveFromPoint(int pointNum, bool driveForward) {
  forward = driveForward;
  if (pointCount == 0) return;
  currentPointNum = std::clamp(pointNum, 0, pointCount - 1);
  // Both ends of the blend start on the same pose, so the vehicle stands at this point until
  // progress reaches 1.
  targetPosition = lastTargetPosition = LanePoint(currentPointNum);
  targetRotation = lastTargetRotation = PointAngles(currentPointNum);
  transform().SetPosition(targetPosition);
  transform().SetEulerAngles(targetRotation);
}

void TrackMovingObject::IncrementTargetPoint() {
  if (pointCount == 0) return;
  currentPointNum += forward ? 1 : -1;
  // The chain is closed: with 10 points, 9 is followed by 0 going forward, and 0 by 9 going
  // backwards.
  if (currentPointNum >= pointCount) currentPointNum = 0;
  if (currentPointNum < 0) currentPointNum = pointCount - 1;
}

void TrackMovingObject::OnCrash() {
  // The flag keeps Update idle even if the behaviour is enabled again.
  crashed = true;
  SetEnabled(false);
}

void TrackMovingObject::Update() {
  if (crashed || pointCount == 0) return;
  if (progress >= 1.0f) {
    IncrementTargetPoint();
    lastTargetPosition = targetPosition;
    lastTargetRotation = targetRotation;
    targetPosition = LanePoint(currentPointNum);
    targetRotation = PointAngles(currentPointNum);
    // Keeps the overshoot: 1.05 becomes 0.05, so no movement is lost at a point.
    progress -= 1.0f;
  }
  transform().SetPosition(engine::math::Lerp(lastTargetPosition, targetPosition, progress));
  engine::Vector3 angles(engine::math::LerpAngle(lastTargetRotation.x, targetRotation.x, progress),
                         engine::math::LerpAngle(lastTargetRotation.y, targetRotation.y, progress),
                         engine::math::LerpAngle(lastTargetRotation.z, targetRotation.z, progress));
  // The nose points along -z, the path points along the driving direction.
  if (forward) angles.y += 180.0f;
  transform().SetEulerAngles(angles);
  // Speed counts segments per second, not distance: at 0.5 a segment takes two seconds, whatever
  // its length.
  progress += speed * engine::Time::DeltaTime();
}

void TrackMovingObject::DeclareType() {
  engine::Reflect<TrackMovingObject>("TrackMovingObject")
      .Base<engine::Behaviour>()
      .Field("forward", &TrackMovingObject::forward)
      .Field("speed", &TrackMovingObject::speed)
      .Field("offset", &TrackMovingObject::offset)
      .Field("crashed", &TrackMovingObject::crashed)
      .Method("OnCrash", &TrackMovingObject::OnCrash);
}
