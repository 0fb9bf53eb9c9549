/*
 * Fills a bar by scaling it along x, either at once or over several frames. The component's
 * enabled flag doubles as the "animating" state: SetAnimated switches it on, Update advances the
 * value, and StopAnimation or SetImmediate switches it off.
 */
#include "frontend/widgets/progress_bar.h"

#include <cmath>

#include "core/sound/sfx_manager.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/time/game_time.h"

namespace {
// Keeps the fractional part, in [0, 1): 1.25 becomes 0.25 and exactly 1 becomes 0.
float Wrap(float x) { return x - std::floor(x); }
}  // namespace

void ProgressBar::OnCreate() {
  // The bar is laid out full.
  if (bar) barInitialScale = bar->transform().LocalScale();
  SetEnabled(false);
}

void ProgressBar::Update() {
  if (animProgress < 1.0f) {
    animProgress += engine::Time::DeltaTime() * speed;
    const float t = animProgress < 1.0f ? animProgress : 1.0f;
    val = Wrap(prevVal + (nextVal - prevVal) * t);
    // On a rising run, a value below the last frame's means a whole unit was passed, as when 0.95
    // is followed by 0.05.
    if (val < lastFrameVal) {
      if (SFXManager* sfx = SFXManager::Instance()) sfx->PlayLevelSound();
    }
    lastFrameVal = val;
    Refresh();
  } else {
    // Runs on the frame after progress reached 1 and settles on the exact wrapped target.
    StopAnimation(false);
  }
}

void ProgressBar::SetImmediate(float value) {
  SetEnabled(false);
  // The value is stored unwrapped, so 1 draws a full bar, whereas an animation ending on 1 leaves
  // it empty. Setting lastFrameVal too keeps the next animation from taking the jump for a wrap.
  val = lastFrameVal = value;
  Refresh();
}

void ProgressBar::SetAnimated(float value) {
  prevVal = val;
  nextVal = value;
  animProgress = 0.0f;
  SetEnabled(true);
}

void ProgressBar::StopAnimation(bool forced) {
  // Unforced, a bar at rest keeps its value. Forced, it jumps to the last animated target even
  // then.
  if (!Enabled() && !forced) return;
  val = Wrap(nextVal);
  lastFrameVal = val;
  SetEnabled(false);
  Refresh();
}

void ProgressBar::Refresh() {
  if (!bar) return;
  engine::Transform& tf = bar->transform();
  const engine::Vector3 scale = tf.LocalScale();
  // Scales from the width saved in OnCreate, not the current one, so repeated refreshes don't
  // compound.
  tf.SetLocalScale(engine::Vector3(barInitialScale.x * val, scale.y, scale.z));
}

void ProgressBar::DeclareType() {
  engine::Reflect<ProgressBar>("ProgressBar")
      .Base<engine::Behaviour>()
      .Field("bar", &ProgressBar::bar)
      .Field("speed", &ProgressBar::speed);
}
