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
#include "core/touch/stouch_scam_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/camera.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/register_types.h"

void RegisterCoreTypes() {
  using engine::Behaviour;
  using engine::Reflect;
  engine::RegisterSceneTypes();

  Reflect<EscapeButtonListener>("EscapeButtonListener").Base<Behaviour>();
  Reflect<AppStateEventDispatcher>("AppStateEventDispatcher").Base<Behaviour>();
  Reflect<HideNavigationBar>("HideNavigationBar").Base<Behaviour>().Method("Hide", &HideNavigationBar::Hide);
  Reflect<FramerateSetter>("FramerateSetter").Base<Behaviour>();
  Reflect<EventMaskDisabler>("EventMaskDisabler").Base<Behaviour>();

  Reflect<Touchable>("Touchable").Base<Behaviour>();
  Reflect<MultiTouchable>("MultiTouchable").Base<Behaviour>();
  Reflect<Button>("Button")
      .Base<Touchable>()
      .Field("control", &Button::control)
      .Field("methodToCall", &Button::methodToCall);
  Reflect<MultiTouchButton>("MultiTouchButton")
      .Base<MultiTouchable>()
      .Field("control", &MultiTouchButton::control)
      .Field("methodToCall", &MultiTouchButton::methodToCall);
  Reflect<STouchSCamController>("STouchSCamController")
      .Base<Behaviour>()
      .Field("cam", &STouchSCamController::cam)
      .Field("layerMask", &STouchSCamController::layerMask)
      .Field("distance", &STouchSCamController::distance);
  Reflect<MTouchSCamController>("MTouchSCamController")
      .Base<Behaviour>()
      .Field("cam", &MTouchSCamController::cam)
      .Field("layerMask", &MTouchSCamController::layerMask)
      .Field("distance", &MTouchSCamController::distance);

  Reflect<Timer>("Timer")
      .Base<Behaviour>()
      .Method("Run", &Timer::Run)
      .Method("Stop", &Timer::Stop)
      .Method("ResetTime", &Timer::ResetTime);
  Reflect<SFXManager>("SFXManager")
      .Base<Behaviour>()
      .Field("buttonSound", &SFXManager::buttonSound)
      .Field("bonusSound", &SFXManager::bonusSound)
      .Method("RefreshVolumes", &SFXManager::RefreshVolumes)
      .Method("PlayButtonSound", &SFXManager::PlayButtonSound)
      .Method("PlayBonusSound", &SFXManager::PlayBonusSound)
      .Method("PlayLevelSound", &SFXManager::PlayLevelSound);
  Reflect<MaterialAdjuster>("MaterialAdjuster").Base<Behaviour>().Field("factor", &MaterialAdjuster::factor);

  Reflect<TextMeshFPS>("TextMeshFPS")
      .Base<Behaviour>()
      .Field("updateColor", &TextMeshFPS::updateColor)
      .Field("frequency", &TextMeshFPS::frequency)
      .Field("nbDecimal", &TextMeshFPS::nbDecimal)
      .Field("display", &TextMeshFPS::display)
      .Routine("FPS", &TextMeshFPS::FPS);
  Reflect<SceneViewCameraFollower>("SceneViewCameraFollower").Base<Behaviour>();
  Reflect<DebugRaycaster>("DebugRaycaster")
      .Base<Behaviour>()
      .Field("tf", &DebugRaycaster::tf)
      .Field("distance", &DebugRaycaster::distance)
      .Field("factor", &DebugRaycaster::factor);
  Reflect<PointsGizmos>("PointsGizmos").Base<Behaviour>().Field("color", &PointsGizmos::color);
  Reflect<TimescaleTest>("TimescaleTest").Base<Behaviour>();
  Reflect<AudioTest>("AudioTest").Base<Behaviour>().Field("source", &AudioTest::source);
  Reflect<TransformTest>("TransformTest")
      .Base<Behaviour>()
      .Field("tf", &TransformTest::tf)
      .Field("rb", &TransformTest::rb)
      .Field("iterations", &TransformTest::iterations);
  Reflect<DelegateTest>("DelegateTest")
      .Base<Behaviour>()
      .Field("tries", &DelegateTest::tries)
      .Field("plus", &DelegateTest::plus);
  Reflect<Test1>("Test1")
      .Base<Behaviour>()
      .Field("test2", &Test1::test2)
      .Field("iterations", &Test1::iterations)
      .Field("testItemCount", &Test1::testItemCount);
  Reflect<Test2>("Test2").Base<Behaviour>().Field("someFloat", &Test2::someFloat);
}
