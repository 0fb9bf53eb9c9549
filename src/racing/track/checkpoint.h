#pragma once
#include <vector>

#include "platform/events/event.h"
#include "platform/math/vector_math.h"
#include "platform/reflect/field_codec.h"
#include "platform/render/renderer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

enum class CheckpointPassType { Perfect = 0, Fail = 1 };

// Written in JSON as "Perfect" or "Fail" (or the number).
bool ReadField(const engine::Json& json, CheckpointPassType& value, engine::LoadContext& context);
engine::Json WriteField(const CheckpointPassType& value, engine::SaveContext& context);

// One ring gate of a checkpoint run. Only a lit gate can be passed, and only once.
class Checkpoint : public engine::Behaviour {
 public:
  static void DeclareType();

  // Raised once per gate with its number and whether the pass was a perfect one.
  static engine::Event<int, bool> PassedEvent;

  // Lighting pops the rings from this much larger; darkening grows them to it.
  static constexpr float popScale = 1.3f;
  static constexpr float litScaleTime = 0.5f;
  static constexpr float litFadeTime = 1.0f;
  static constexpr float litTransitionTime = 1.5f;
  static constexpr float darkTransitionTime = 0.5f;
  // Degrees per second of ring spin, times the gate's number + 1.
  static constexpr float spinSpeed = 40.0f;

  engine::Ref<engine::GameObject> ringParent;
  std::vector<engine::Ref<engine::Renderer>> rings;
  // Set by the checkpoint set.
  int num = 0;
  // The camera yaw last applied to the rings.
  float yRotationAngle = 0;

  void Start() override;
  void Update() override;

  // The first zone a car enters decides the pass; later ones are ignored.
  void Passed(CheckpointPassType type);
  // Lights (1.5 s) or darkens (0.5 s) the gate; a dark gate's object is inactive.
  void Toggle(bool enable);
  // The end of a lighting or darkening: the gate takes the state of its last toggle.
  void FadeFinished();

  bool IsPassed() const { return passed; }
  bool IsActivated() const { return activated; }
  float RotationAngle() const { return rotationAngle; }

 private:
  // Takes the ring transforms, the camera and the authored scale once.
  void CaptureLayout();
  void SetRingsEnabled(bool enabled);

  std::vector<engine::Ref<engine::GameObject>> ringTransforms;
  std::vector<engine::Quaternion> ringRotations;
  engine::Ref<engine::GameObject> camTransform;
  bool passed = false;
  float rotationAngle = 0;
  engine::Vector3 initialScale{1.0f};
  bool activated = false;
  bool layoutCaptured = false;
};
