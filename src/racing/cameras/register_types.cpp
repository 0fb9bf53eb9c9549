/*
 * Runs the DeclareType of each race camera behaviour from one call; a behaviour added to this
 * folder needs a line here to be registered with them.
 */
#include "racing/cameras/register_types.h"

#include "racing/cameras/camera_culling_distance_adjuster.h"
#include "racing/cameras/finish_line_material_adjuster.h"
#include "racing/cameras/follow_camera.h"
#include "racing/cameras/minimap_cam.h"
#include "racing/cameras/skybox_setter.h"
#include "racing/cameras/track_bg_control.h"

void RegisterRacingCameraTypes() {
  FollowCamera::DeclareType();
  MinimapCam::DeclareType();
  TrackBGControl::DeclareType();
  CameraCullingDistanceAdjuster::DeclareType();
  SkyboxSetter::DeclareType();
  FinishLineMaterialAdjuster::DeclareType();
}
