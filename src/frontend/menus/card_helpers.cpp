/*
 * Small visual effects for cards: a grey switch on a picture's material, a two-step scale bounce
 * and a shine on the buttons.
 */
#include "frontend/menus/card_helpers.h"

#include "frontend/widgets/decorations.h"
#include "platform/animation/tween.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/game_object_templates.h"
#include "platform/scene/transform.h"

namespace card {

void SetGrayscale(engine::SpriteRenderer* picture, bool grey) {
  if (!picture) return;
  if (auto material = picture->Material()) material->SetFloat("_GrayscaleFactor", grey ? 1.0f : 0.0f);
}

// The first tween ends at 0.2 + 0.1 = 0.3 s and the second starts at 0.31 s, so they never
// overlap. Call it on a card at rest: the scale read here is the one it returns to.
void Bounce(engine::GameObject& card) {
  const engine::Vector3 scale = card.transform().LocalScale();
  engine::Tween::Scale(card, scale * 1.1f, 0.1f).SetDelay(0.2f).SetEase(engine::Ease::OutSine);
  engine::Tween::Scale(card, scale, 0.1f).SetDelay(0.31f).SetEase(engine::Ease::InSine);
}

void ShineAll(engine::GameObject& card) {
  for (ButtonShineAnimation* shine : card.GetComponentsInChildren<ButtonShineAnimation>(true)) shine->Shine();
}

}  // namespace card
