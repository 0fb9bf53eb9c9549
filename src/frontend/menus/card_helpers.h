#pragma once
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace engine {
class SpriteRenderer;
}

// What the campaign's cards share: showing parts, grey pictures, the unlock bounce and shine.
namespace card {

template <typename T>
void SetActive(const engine::Ref<T>& part, bool active) {
  if (!part) return;
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    part->SetActive(active);
  } else {
    part->gameObject().SetActive(active);
  }
}

// "_GrayscaleFactor" 1 (grey) or 0 (colour) on the picture's own material.
void SetGrayscale(engine::SpriteRenderer* picture, bool grey);
// The card grows to 1.1 times its scale and back, as its lock lifts.
void Bounce(engine::GameObject& card);
// Every button shine below the card, inactive ones too.
void ShineAll(engine::GameObject& card);

}  // namespace card
