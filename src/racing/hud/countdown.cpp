/*
 * Runs a text countdown as a routine bound to the object's active state: OnEnable restarts it from
 * the top, and its last step switches the object off. Play stores the step count before activating
 * the object, so the routine finds it set. OnEnable, Play and Reset each call Init, so whichever
 * comes first prepares the object.
 */
#include "racing/hud/countdown.h"

#include <string>

#include "core/extensions/script_extensions.h"
#include "platform/animation/renderer_color.h"
#include "platform/animation/tween.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"

void Countdown::Init() {
  if (initialized) return;
  initialized = true;
  go.Reset(&gameObject());
  tf.Reset(&gameObject());
  // Read only once, since a later read could catch the scale in the middle of a pop.
  initialScale = transform().LocalScale();
  display.Reset(GetComponent<engine::TextMesh>());
  if (display) mat = display->Material();
}

void Countdown::OnEnable() {
  Init();
  ScriptExtensions::RestartRoutine(this, &Countdown::CountdownRoutine);
}

void Countdown::Play(int steps) {
  Init();
  seconds = steps;
  gameObject().SetActive(true);
}

void Countdown::Reset() {
  Init();
  gameObject().SetActive(false);
  engine::Tween::Cancel(gameObject());
}

void Countdown::SetAlpha(float alpha) {
  if (!display) return;
  engine::Color color;
  if (!engine::GetRendererColor(*display, color)) return;
  color.a = alpha;
  engine::SetRendererColor(*display, color);
}

engine::Routine Countdown::CountdownRoutine() {
  // Hides the old text during the wait before the first number.
  SetAlpha(0.0f);
  co_await engine::WaitSeconds(stepTime);
  // With `seconds` 4 the steps show 3, 2, 1 and the go text, and the object switches off after 5
  // s, the opening wait included. With 0 it switches off after that wait.
  for (int i = seconds - 1; i >= 0; --i) {
    engine::GameObject* node = tf.Get();
    if (node) node->transform().SetLocalScale(initialScale);
    if (display) {
      display->text = i == 0 ? std::string(goText) : std::to_string(i);
      // By default the fade-in ends at 0.15 s and the fade-out runs from 0.2 to 0.35 s, so they do
      // not overlap and the text is gone for the rest of the step.
      engine::Tween::Alpha(*display, fadeIn.value, fadeIn.time).SetDelay(fadeIn.delay);
      engine::Tween::Alpha(*display, fadeOut.value, fadeOut.time).SetDelay(fadeOut.delay);
    }
    if (node) engine::Tween::ScaleFrom(*node, initialScale * scaleFrom.value, scaleFrom.time).SetDelay(scaleFrom.delay);
    co_await engine::WaitSeconds(stepTime);
  }
  gameObject().SetActive(false);
}

void Countdown::DeclareType() {
  engine::Reflect<Countdown>("Countdown")
      .Base<engine::Behaviour>()
      .Field("display", &Countdown::display)
      .Field("seconds", &Countdown::seconds)
      .Routine("CountdownRoutine", &Countdown::CountdownRoutine);
}
