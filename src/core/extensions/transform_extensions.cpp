#include "core/extensions/transform_extensions.h"

void TransformExtensions::CopyPosRotFrom(engine::Transform& target, const engine::Transform& source) {
  target.SetPosition(source.Position());
  target.SetRotation(source.Rotation());
}

void TransformExtensions::SetLocalPositionX(engine::Transform& node, float x) {
  engine::Vector3 p = node.LocalPosition();
  p.x = x;
  node.SetLocalPosition(p);
}

void TransformExtensions::SetLocalPositionY(engine::Transform& node, float y) {
  engine::Vector3 p = node.LocalPosition();
  p.y = y;
  node.SetLocalPosition(p);
}

void TransformExtensions::SetPositionX(engine::Transform& node, float x) {
  engine::Vector3 p = node.Position();
  p.x = x;
  node.SetPosition(p);
}

void TransformExtensions::SetPositionY(engine::Transform& node, float y) {
  engine::Vector3 p = node.Position();
  p.y = y;
  node.SetPosition(p);
}

void TransformExtensions::SetLocalEulerY(engine::Transform& node, float degrees) {
  engine::Vector3 e = node.LocalEulerAngles();
  e.y = degrees;
  node.SetLocalEulerAngles(e);
}

void TransformExtensions::SetLocalEulerZ(engine::Transform& node, float degrees) {
  engine::Vector3 e = node.LocalEulerAngles();
  e.z = degrees;
  node.SetLocalEulerAngles(e);
}

void TransformExtensions::AddLocalEulerY(engine::Transform& node, float degrees) {
  engine::Vector3 e = node.LocalEulerAngles();
  e.y += degrees;
  node.SetLocalEulerAngles(e);
}
