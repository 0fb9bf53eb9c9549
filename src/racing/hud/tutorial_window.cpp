/*
 * Shows the steering tutorial and reports once when it has been closed. Create spawns the window
 * and stores the callback, Start plays the slide-in, and ShowFinished opens it for the tap.
 * ButtonPressed then leads to Hide, whose slide-out ends in HideFinished, where the window is
 * destroyed and the callback runs. The flags isShowing, hiding and finished keep these stages from
 * overlapping or repeating.
 */
#include "racing/hud/tutorial_window.h"

#include "core/extensions/creation_helper.h"
#include "platform/animation/renderer_color.h"
#include "platform/animation/tween.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

TutorialWindow* TutorialWindow::Create(engine::Transform* parent, std::function<void()> action) {
  auto* window = CreationHelper::SpawnLocal<TutorialWindow>(templatePath, parent, engine::Vector3(0.0f));
  if (!window) {
    engine::Log::Error(engine::Str("[Game] No tutorial window from \"", templatePath, "\""));
    return nullptr;
  }
  // Stored only after the spawn succeeded; on failure the action is dropped uncalled and the
  // caller has to carry on by itself.
  window->finishedAction = std::move(action);
  return window;
}

void TutorialWindow::Start() { Play(); }

void TutorialWindow::Play() {
  if (steeringPic) {
    engine::Tween::RotateAroundLocal(*steeringPic, engine::Vector3(0.0f, 0.0f, 1.0f), rockDegrees, slideTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::TweenLoop::PingPong);
  }
  if (underlay) {
    // The renderers are made fully transparent first, so the fade below starts from 0 and not from
    // the template's own alpha.
    for (engine::Renderer* renderer : underlay->GetComponentsInChildren<engine::Renderer>(true)) {
      engine::Color c;
      if (!engine::GetRendererColor(*renderer, c)) continue;
      c.a = 0.0f;
      engine::SetRendererColor(*renderer, c);
    }
    // The fade's end is what makes the window accept taps, so without an underlay ShowFinished is
    // called directly.
    engine::Tween::Alpha(*underlay, underlayAlpha, slideTime).SetIgnoreTimeScale().OnComplete(*this, "ShowFinished");
  } else {
    ShowFinished();
  }
  if (group) {
    engine::Transform& t = group->transform();
    engine::Vector3 p = t.LocalPosition();
    // The panel enters from x = 4 to 0 and later leaves to x = -4, so it crosses the screen in one
    // direction.
    p.x = slideOffset;
    t.SetLocalPosition(p);
    engine::Tween::MoveLocalX(*group, 0.0f, slideTime).SetIgnoreTimeScale();
  }
}

void TutorialWindow::ShowFinished() {
  isShowing = true;
  engine::Log::Info("Showfinished");
}

void TutorialWindow::ButtonPressed() {
  engine::Log::Info(engine::Str("Button pressed: ", isShowing ? "True" : "False"));
  // A tap during the slide-in is ignored, because isShowing is still false.
  if (isShowing) Hide();
}

void TutorialWindow::Hide() {
  // Taps during the slide-out would start it again and hand over to the race twice.
  if (hiding) return;
  hiding = true;
  isShowing = false;
  if (underlay) {
    engine::Tween::Alpha(*underlay, 0.0f, slideTime).SetIgnoreTimeScale().OnComplete(*this, "HideFinished");
  } else {
    // With no underlay to fade, a timer of the same length still brings HideFinished after the
    // panel's slide.
    Invoke("HideFinished", slideTime);
  }
  if (group) engine::Tween::MoveLocalX(*group, -slideOffset, slideTime).SetIgnoreTimeScale();
}

void TutorialWindow::HideFinished() {
  if (finished) return;
  finished = true;
  // The action is moved to a local first, so the call below does not depend on the window that has
  // just been given up for destruction.
  std::function<void()> action = std::move(finishedAction);
  finishedAction = nullptr;
  engine::World::Get().Destroy(&gameObject());
  if (action) action();
}

void TutorialWindow::DeclareType() {
  engine::Reflect<TutorialWindow>("TutorialWindow")
      .Base<engine::Behaviour>()
      .Field("group", &TutorialWindow::group)
      .Field("underlay", &TutorialWindow::underlay)
      .Field("steeringPic", &TutorialWindow::steeringPic)
      .Method("ShowFinished", &TutorialWindow::ShowFinished)
      .Method("ButtonPressed", &TutorialWindow::ButtonPressed)
      .Method("Hide", &TutorialWindow::Hide)
      .Method("HideFinished", &TutorialWindow::HideFinished);
}
