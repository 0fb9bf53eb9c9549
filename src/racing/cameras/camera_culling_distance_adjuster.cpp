/*
 * Builds one cull distance per camera layer when the object is created and hands the whole table
 * to the camera beside it. Without a camera it does nothing, and later changes to the list or the
 * far clip are not picked up.
 */
#include "racing/cameras/camera_culling_distance_adjuster.h"

#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

void CameraCullingDistanceAdjuster::OnCreate() {
  engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
  if (!camera) return;
  if (cullingDistances.size() > static_cast<size_t>(engine::Camera::kLayerCount)) {
    engine::Log::Warning(engine::Str("CameraCullingDistanceAdjuster: ", cullingDistances.size(),
                                     " distances for ", engine::Camera::kLayerCount, " layers, the rest ignored"));
  }
  // Every layer starts at the far clip, so short lists are fine: with far clip 1000 and entries
  // {0, 200}, layer 0 keeps 1000, layer 1 gets 200 and the rest keep 1000.
  std::vector<float> distances(engine::Camera::kLayerCount, camera->farClipPlane);
  for (size_t layer = 0; layer < distances.size() && layer < cullingDistances.size(); ++layer) {
    if (cullingDistances[layer] >= 1) distances[layer] = cullingDistances[layer];
  }
  camera->layerCullDistances = distances;
}

void CameraCullingDistanceAdjuster::DeclareType() {

  engine::Reflect<CameraCullingDistanceAdjuster>("CameraCullingDistanceAdjuster")
      .Base<engine::Behaviour>()
      .Field("cullingDistances", &CameraCullingDistanceAdjuster::cullingDistances);
}
