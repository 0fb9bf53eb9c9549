#pragma once
#include "platform/math/vector_math.h"
#include "platform/render/camera.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

// Moves a second camera through a scaled model of the track's backdrop so that the distant
// scenery follows the player's view: the player camera's place on the real track, mapped
// corner to corner onto the model.
class TrackBGControl : public engine::Behaviour {
 public:
  static void DeclareType();

  static engine::Ref<TrackBGControl> instance;

  // Two opposite corners of the real track, and the matching corners of the backdrop model.
  engine::Ref<engine::GameObject> trackExtent1;
  engine::Ref<engine::GameObject> trackExtent2;
  engine::Ref<engine::GameObject> extent1;
  engine::Ref<engine::GameObject> extent2;
  engine::Vector3 trackExtent1Pos{0.0f};
  engine::Vector3 trackExtent2Pos{0.0f};
  engine::Vector3 extent1Pos{0.0f};
  engine::Vector3 extent2Pos{0.0f};
  engine::Vector3 trackSize{1.0f};
  engine::Vector3 size{1.0f};
  // Per axis: backdrop length per track length.
  engine::Vector3 totalSize{1.0f};
  engine::Ref<engine::Camera> playerCamera;
  engine::Ref<engine::GameObject> playerCameraTransform;
  engine::Ref<engine::Camera> bgCamera;
  engine::Ref<engine::GameObject> bgCameraTransform;
  engine::Ref<engine::GameObject> skysphere;
  bool initialized = false;

  void OnCreate() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // Needs both track corners, both backdrop corners and both cameras; false until then.
  bool Init();
  void SetPlayerCamera(engine::Camera& camera);

 private:
  void Mirror();
};
