#pragma once
#include "platform/math/vector_math.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"
#include "racing/vehicle/skid_strip.h"

// One visible wheel. Its collider only tests ground contact: the model's height follows the
// contact, it spins with the distance travelled, a front wheel shows the steering, and under the
// player's car it lays skid marks.
class Wheel : public engine::Behaviour {
 public:
  static void DeclareType();

  engine::Ref<engine::GameObject> model;
  engine::Ref<engine::WheelCollider> col;
  bool canSteer = false;
  engine::Ref<engine::GameObject> tf;
  engine::Vector3 initialPosition{0.0f};
  engine::Vector3 modelPosition{0.0f};
  engine::Quaternion initialModelRotation{1, 0, 0, 0};
  // The skid-mark strip of this wheel, when it lays marks, and its marks.
  engine::Ref<engine::Behaviour> skids;
  SkidStrip* strip = nullptr;
  int lastSkid = -1;
  bool skidEnabled = false;
  float skidIntensity = 0;
  // Scales the drop from the wheel centre to the mark.
  float scaleFactor = 1;
  float forwardRotAngle = 0;
  engine::Vector3 groundNormal{0.0f, 1.0f, 0.0f};

  void Init();
  void UpdateRotations(float lateralAngle, float forwardAngle);
  void SetSkidIntensity(float intensity) { skidIntensity = intensity; }
  void SetSkid(engine::Behaviour* strip);
  void RemoveSkid();
  bool OnGround() const;

  void Update() override;
};
