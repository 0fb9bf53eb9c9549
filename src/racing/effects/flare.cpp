/*
 * Two light effects that run on their object's renderer. One writes a brightness into its material
 * each frame, swapping between two levels. The other chains alpha tweens end to end, each naming
 * the method that starts the opposite one.
 */
#include "racing/effects/flare.h"

#include "platform/animation/tween.h"
#include "platform/reflect/type_registry.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"

void Flare::Start() {
  if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) mat = renderer->Material();
}

void Flare::Update() {
  // `step` starts at 0, so the first frame shows `colorAmpMax`; without a material only the step
  // goes on.
  if (mat) mat->SetFloat("_ColorAmp", step == 0 ? colorAmpMax : colorAmpMin);
  step = 1 - step;
}

void Glow::Start() {
  if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) {
    if (auto material = renderer->Material()) material->SetMainColor(engine::Color(1, 1, 1, 0));
  }
  FadeIn();
}

// Each fade takes half of `glowTime`: 1.0 gives 0.5 s up and 0.5 s down. The follow-up is given by
// name, so the string must match the one in DeclareType.
void Glow::FadeIn() { engine::Tween::Alpha(gameObject(), 1.0f, glowTime * 0.5f).OnComplete(*this, "FadeOut"); }

void Glow::FadeOut() { engine::Tween::Alpha(gameObject(), 0.0f, glowTime * 0.5f).OnComplete(*this, "FadeIn"); }

void Flare::DeclareType() {
  engine::Reflect<Flare>("Flare")
      .Base<engine::Behaviour>()
      .Field("colorAmpMin", &Flare::colorAmpMin)
      .Field("colorAmpMax", &Flare::colorAmpMax);
}

void Glow::DeclareType() {
  engine::Reflect<Glow>("Glow")
      .Base<engine::Behaviour>()
      .Field("glowTime", &Glow::glowTime)
      .Method("FadeIn", &Glow::FadeIn)
      .Method("FadeOut", &Glow::FadeOut);
}
