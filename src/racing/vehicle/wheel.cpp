/*
 * Keeps a wheel's model in step with its collider. Init records the rest pose, which Update uses
 * for the height and UpdateRotations for a steered wheel's rotation. SetSkid attaches the strip
 * that Update feeds while the wheel touches the ground.
 */
#include "racing/vehicle/wheel.h"

#include "platform/reflect/type_registry.h"
#include "platform/render/render_system.h"
#include "platform/scene/world.h"

using engine::Vector3;
namespace math = engine::math;

void Wheel::Init() {
  tf.Reset(&gameObject());
  if (!col) col.Reset(gameObject().GetComponent<engine::WheelCollider>());
  if (!model) return;
  initialPosition = model->transform().LocalPosition();
  // Rest height is half the suspension travel below the modelled position. Running Init again
  // would take the model's current pose as the new starting point.
  if (col) initialPosition.y -= 0.5f * col->SuspensionDistance();
  initialModelRotation = model->transform().LocalRotation();
}

void Wheel::UpdateRotations(float lateralAngle, float forwardAngle) {
  // Accumulates even when nothing draws; 350 plus 20 degrees wraps to 10.
  forwardRotAngle = math::Repeat(forwardRotAngle + forwardAngle, 360.0f);
  if (!model || engine::RenderSystem::NothingDraws()) return;
  engine::Transform& m = model->transform();
  if (!canSteer) {
    m.Rotate(Vector3(forwardAngle, 0, 0), engine::Space::Self);
    return;
  }
  // The steering angle is absolute, so the pose is rebuilt from the initial rotation; adding it to
  // the current one would pile up each frame.
  m.SetLocalRotation(math::Euler(forwardRotAngle, lateralAngle, 0) * initialModelRotation);
}

void Wheel::SetSkid(engine::Behaviour* strip) {
  skids.Reset(strip);
  // Yields null when the behaviour is not a SkidStrip, and Update then lays no marks.
  this->strip = dynamic_cast<SkidStrip*>(strip);
  skidEnabled = true;
}

void Wheel::RemoveSkid() {
  if (skids) engine::Destroy(&skids->gameObject());
  skids.Reset();
  // The raw pointer refers to the object just destroyed, so it is cleared together with the
  // reference.
  strip = nullptr;
  skidEnabled = false;
}

bool Wheel::OnGround() const { return col && col->IsGrounded(); }

void Wheel::Update() {
  if (!col || !model) return;
  engine::Transform& m = model->transform();
  engine::WheelHit hit;
  if (!col->GetGroundHit(hit)) {
    // Drops back to its rest height.
    if (!engine::RenderSystem::NothingDraws()) m.SetLocalPosition(math::Lerp(m.LocalPosition(), initialPosition, 0.2f));
    return;
  }
  const engine::Transform& wheelNode = transform();
  const float radius = col->Radius();
  if (skidEnabled && skids && strip) {
    // The returned index goes back in on the next call, which joins the marks into one run.
    lastSkid = strip->AddSkidMark(wheelNode.Position() - wheelNode.Up() * radius * scaleFactor, hit.normal,
                                  skidIntensity, lastSkid);
  }
  groundNormal = hit.normal;
  // The model only shows where the wheel is.
  if (engine::RenderSystem::NothingDraws()) return;
  const engine::Transform* frame = m.Parent() ? m.Parent() : &wheelNode;
  // The contact height plus the radius is the wheel's centre: contact at -0.4 with radius 0.35
  // puts the model at -0.05, within the clamp's limits.
  const float localY = frame->InverseTransformPoint(hit.point).y;
  m.SetLocalPosition(
      Vector3(initialPosition.x, math::Clamp(localY + radius, -col->SuspensionDistance(), 0.035f), initialPosition.z));
}

void Wheel::DeclareType() {
  engine::Reflect<Wheel>("Wheel")
      .Base<engine::Behaviour>()
      .Field("model", &Wheel::model)
      .Field("col", &Wheel::col)
      .Field("canSteer", &Wheel::canSteer)
      .Field("scaleFactor", &Wheel::scaleFactor)
      .Method("RemoveSkid", &Wheel::RemoveSkid);
}
