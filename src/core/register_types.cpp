#include "core/register_types.h"

#include "core/app/app_state_event_dispatcher.h"
#include "core/app/event_mask_disabler.h"
#include "core/app/framerate_setter.h"
#include "core/app/hide_navigation_bar.h"
#include "core/backkey/escape_button_listener.h"
#include "core/clock/timer.h"
#include "core/debug/audio_test.h"
#include "core/debug/debug_raycaster.h"
#include "core/debug/delegate_test.h"
#include "core/debug/points_gizmos.h"
#include "core/debug/scene_view_camera_follower.h"
#include "core/debug/test1.h"
#include "core/debug/test2.h"
#include "core/debug/text_mesh_fps.h"
#include "core/debug/timescale_test.h"
#include "core/debug/transform_test.h"
#include "core/materials/material_adjuster.h"
#include "core/sound/sfx_manager.h"
#include "core/touch/button.h"
#include "core/touch/mtouch_scam_controller.h"
#include "core/touch/multi_touch_button.h"
#include "core/touch/multi_touchable.h"
#include "core/touch/stouch_scam_controller.h"
#include "core/touch/touchable.h"
#include "platform/scene/register_types.h"

void RegisterCoreTypes() {
  engine::RegisterSceneTypes();
  EscapeButtonListener::DeclareType();
  AppStateEventDispatcher::DeclareType();
  HideNavigationBar::DeclareType();
  FramerateSetter::DeclareType();
  EventMaskDisabler::DeclareType();
  Touchable::DeclareType();
  MultiTouchable::DeclareType();
  Button::DeclareType();
  MultiTouchButton::DeclareType();
  STouchSCamController::DeclareType();
  MTouchSCamController::DeclareType();
  Timer::DeclareType();
  SFXManager::DeclareType();
  MaterialAdjuster::DeclareType();
  TextMeshFPS::DeclareType();
  SceneViewCameraFollower::DeclareType();
  DebugRaycaster::DeclareType();
  PointsGizmos::DeclareType();
  TimescaleTest::DeclareType();
  AudioTest::DeclareType();
  TransformTest::DeclareType();
  DelegateTest::DeclareType();
  Test1::DeclareType();
  Test2::DeclareType();
}
